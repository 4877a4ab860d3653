// Messages between simulation applications, as against those between objects.
#pragma once

#include <cstdint>
#include <memory>

struct DtSimulationAddress {
    static constexpr std::uint16_t any = 0xFFFF;

    std::uint16_t site = 1;
    std::uint16_t application = 1;

    static constexpr DtSimulationAddress everyone() { return {any, any}; }

    bool reaches(DtSimulationAddress const& other) const
    {
        return (site == any || site == other.site) && (application == any || application == other.application);
    }
};

class DtSimInterfaceContent {
public:
    virtual ~DtSimInterfaceContent() = default;

    /// The number by which receivers subscribe.
    virtual int kind() const = 0;
    virtual std::unique_ptr<DtSimInterfaceContent> clone() const = 0;
};

/// Gives a content class its kind and its clone.
template <class Self, int Kind>
class DtSimContent : public DtSimInterfaceContent {
public:
    static constexpr int messageKind = Kind;

    int kind() const override { return Kind; }
    std::unique_ptr<DtSimInterfaceContent> clone() const override
    {
        return std::make_unique<Self>(static_cast<Self const&>(*this));
    }
};

class DtSimMessage {
public:
    explicit DtSimMessage(DtSimInterfaceContent const& content) : content_(content.clone()) {}

    int kind() const { return content_->kind(); }

    /// Null when the content is of another class.
    template <class Content>
    Content const* content() const
    {
        return dynamic_cast<Content const*>(content_.get());
    }

private:
    std::shared_ptr<DtSimInterfaceContent const> content_;
};
