// The request for a new object. Positions are geocentric.
#pragma once

#include "host/messages/contents.h"
#include "host/messages/simMessage.h"

/// Has an object apply a set-data request.
class DtSetDataCommand : public DtRwTyped<DtSetDataCommand, DtSimCommand> {
public:
    static constexpr auto typeName = "DtSetDataCommand";

    DtSetDataCommand() : DtRwTyped(Type("set-data")) {}

    // Null until setSetRequest is called. The command keeps ownership.
    DtSetDataRequest const* request() const { return request_.get(); }
    // Keeps a clone, so the caller may change or destroy its own request afterwards.
    void setSetRequest(DtSetDataRequest const& request) { request_ = DtClone(request); }

private:
    // Copies of the command share this request, which is const so that none can change it for the
    // others.
    std::shared_ptr<DtSetDataRequest const> request_;
};

class DtIfExecuteSimCommand : public DtSimContent<DtIfExecuteSimCommand, 5> {
public:
    DtSimCommand const* simCommand() const { return command_.get(); }
    // Clones the command as its dynamic content requires a life of its own, apart from the
    // caller's; a second call replaces the first.
    void setSimCommand(DtSimCommand const& command) { command_ = DtClone(command); }

private:
    std::shared_ptr<DtSimCommand const> command_;
};

class DtIfCreateZyrObject : public DtSimContent<DtIfCreateZyrObject, 1> {
public:
    // Gathers the whole request, so that a receiver gets it through one const reference from
    // fields(). What is not set keeps the default given here.
    struct Fields {
        /// The name. Without one, the object is named by the prefix and its number.
        DtString markingText;
        DtString markingTextPrefix;
        DtString label;
        DtUUID uuid;
        DtObjectType objectType;
        int force = 0;
        DtUUID superior;
        bool createSubObjects = false;
        bool addToOrbat = false;

        /// Without one, the object is at its first vertex.
        std::optional<DtVector64> position;
        std::vector<DtVector64> vertices;
        bool closedFigure = false;
        double heading = 0;
        // Optional, so that a pitch of zero can be told from none.
        std::optional<double> pitch;

        DtString overlayParent;
        bool publish = true;
        bool projection = false;
        std::vector<DtSimMessage> initialContent;
    };

    Fields const& fields() const { return fields_; }
    bool isPitchSpecified() const { return fields_.pitch.has_value(); }
    // Gives 0 both for a pitch of zero and for none; isPitchSpecified() tells them apart.
    double pitch() const { return fields_.pitch.value_or(0); }

    void setMarkingText(DtString const& text) { fields_.markingText = text; }
    void setMarkingTextPrefix(DtString const& prefix) { fields_.markingTextPrefix = prefix; }
    void setObjectLabel(DtString const& label) { fields_.label = label; }
    void setUUID(DtUUID const& uuid) { fields_.uuid = uuid; }
    void setObjectType(DtObjectType const& type) { fields_.objectType = type; }
    void setForceType(int force) { fields_.force = force; }
    void setSuperior(DtUUID const& superior) { fields_.superior = superior; }
    void setCreateSubObjects(bool create) { fields_.createSubObjects = create; }
    void setAddToOrbat(bool add) { fields_.addToOrbat = add; }
    // Even a zero vector counts as a position once set, and no setter takes it away again.
    void setPosition(DtVector64 const& position) { fields_.position = position; }
    // Appends, where most setters here replace, so vertices must be added in the order of the
    // figure.
    void addVertex(DtVector64 const& vertex) { fields_.vertices.push_back(vertex); }
    void setClosedFigure(bool closed) { fields_.closedFigure = closed; }
    void setHeading(double heading) { fields_.heading = heading; }
    void setPitch(double pitch) { fields_.pitch = pitch; }
    void setOverlayParent(DtString const& overlay) { fields_.overlayParent = overlay; }
    void setPublishObject(bool publish) { fields_.publish = publish; }
    void setProjection(bool projection) { fields_.projection = projection; }
    void addInitialInterfaceContent(DtSimInterfaceContent const& content)
    {
        // Builds a DtSimMessage from the content at the end of the list, which keeps the order of
        // the calls.
        fields_.initialContent.emplace_back(content);
    }

private:
    Fields fields_;
};
