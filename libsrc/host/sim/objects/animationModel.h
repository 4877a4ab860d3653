// An animation laid out from where an object stood, as the value of a task's parameter.
#pragma once

#include "host/model/readerWriter.h"
#include "host/sim/objects/animation.h"
#include "host/sim/objects/objectReference.h"

class DtAnimationModel : public DtRwTyped<DtAnimationModel> {
public:
    static constexpr auto typeName = "DtRwAnimationModel";

    struct Value {
        DtSharedZyrObjectReference object;
        /// Where the animation begins, and the heading that is its forward.
        DtLocation3D origin;
        double heading = 0;
        DtString file;
        DtAnimation animation;
    };

    /// The object may be null.
    explicit DtAnimationModel(DtZyrObject const* object = nullptr, DtString name = {});
    DtAnimationModel(DtAnimationModel const&) = default;
    /// Takes the value, and keeps its name.
    DtAnimationModel& operator=(DtAnimationModel const& other);

    Value const& value() const { return value_; }
    Value& value() { return value_; }

    /// Replaces the rows with those of a file, which has one on each line. False, leaving none, when it is no such
    /// file. The name is kept either way, for whoever receives the task may have the file.
    bool setScriptedMovementFile(DtString const& file);
    DtString const& scriptedMovementFile() const { return value_.file; }

    /// Lets the animation begin where the object stands now, if it still exists.
    void beginAtObject();
    /// Takes a vector of the animation to north, east and down.
    DtVector3D toTopocentric(DtVector64 const& vector) const;
    DtLocation3D location(int frame) const;

    DtString prettyPrint() const override { return value_.file; }

private:
    Value value_;
};
