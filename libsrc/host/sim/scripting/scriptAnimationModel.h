// An animation as a script builds and plays it. It shares nothing with the handle that it was made from, and goes on
// answering after the object has been deleted. Frames count from 1.
//
//     local hop = ScriptAnimationModel(this)
//     hop:addAnimationRow(0, 0, 0, 0, 0, 0, 0)
//     hop:addAnimationRow(2, 10, 0, 1, 0, 0, 0)
//     this:setLocation3D(hop:location(hop:numAnimationFrames()))
#pragma once

#include "host/sim/objects/animationModel.h"

class DtScriptZyrObject;
class DtSimManager;

class DtScriptAnimationModel : public DtAsciiSerializable {
public:
    /// Begins where the object stands. Without an object, it begins at latitude and longitude 0.
    explicit DtScriptAnimationModel(DtScriptZyrObject const* object = nullptr);

    /// Null once the object has been deleted.
    DtZyrObject* zyrObject() const { return model_.value().object.get(); }
    DtAnimationModel const& animationModel() const { return model_; }

    // Building. The setters throw for a number that is out of its range.

    /// Replaces the rows with the file's: seven numbers on each line, with commas. False when it has none.
    virtual bool setAnimationModelFile(std::string const& file) { return model_.setScriptedMovementFile(file); }
    virtual std::string animationModelFile() const { return model_.scriptedMovementFile(); }
    /// Seconds, later than the row before; metres and radians from where and how the object stood.
    virtual void addAnimationRow(double time, double forward, double right, double up, double heading, double pitch,
                                 double roll);
    /// 2 plays the rows in half their time.
    virtual void setTimeScale(double scale) { change(&Settings::timeScale, scale); }
    virtual double timeScale() const { return settings().timeScale; }
    /// 0 takes the rows' heights, 1 keeps to the ground.
    virtual void setClampType(int type) { change(&Settings::clamp, static_cast<DtAnimation::Clamp>(type)); }
    virtual int clampType() const { return static_cast<int>(settings().clamp); }
    /// 0 stops at the last frame, 1 begins again.
    virtual void setCompletionRule(int rule);
    virtual int completionRule() const { return static_cast<int>(settings().completion); }
    /// Seconds from one frame to the next.
    virtual void setFrameTime(double seconds) { change(&Settings::frameTime, seconds); }
    virtual double frameTime() const { return settings().frameTime; }
    /// Metres a second on the way to the first row. 0 begins there.
    virtual void setTransitionSpeed(double speed) { change(&Settings::transitionSpeed, speed); }
    virtual double transitionSpeed() const { return settings().transitionSpeed; }

    // Playing

    /// 0 without rows.
    virtual int numAnimationFrames() const { return animation().frameCount(); }
    /// The frame that the script has reached. Anything less than 1 is 1.
    virtual void setAnimationFrame(int frame) { frame_ = std::max(frame, 1); }
    virtual int animationFrame() const { return frame_; }
    /// Seconds from the first frame to that one.
    virtual double elapsedAnimationTime() const { return (frame_ - 1) * frameTime(); }
    /// Whether that frame is the last one or later. A loop never finishes.
    virtual bool isFinished() const;
    /// Goes back to the first frame, and begins where the object stands now.
    virtual void reset();

    // One frame. Rates are those on the way to the next frame, before any clamping.

    virtual DtLocation3D location(int frame) const { return model_.location(frame); }
    /// Radians against north and the horizon.
    virtual void orientation(int frame, double& heading, double& pitch, double& roll) const;
    /// Metres a second.
    virtual DtVector3D velocity(int frame) const { return model_.toTopocentric(animation().rate(frame).position); }
    virtual double speed(int frame) const { return velocity(frame).getRange(); }
    /// Metres a second squared.
    virtual DtVector3D acceleration(int frame) const { return model_.toTopocentric(animation().acceleration(frame)); }
    /// Radians a second: of roll as forward, of pitch as right, and of heading as up.
    virtual DtVectorOffset3D rotationalVelocity(int frame) const;

    DtString objectType() const override { return "ScriptAnimationModel"; }
    /// All of it, the rows included. Reading it back finds the object in the simulation manager given before.
    DtString serialize() const override;
    bool deserialize(DtString const& text) override;
    void init(void* simManager) override { simManager_ = static_cast<DtSimManager*>(simManager); }

private:
    using Settings = DtAnimation::Settings;

    DtAnimation const& animation() const { return model_.value().animation; }
    Settings const& settings() const { return animation().settings(); }

    template <class Value>
    void change(Value Settings::*setting, Value value)
    {
        Settings changed = settings();
        changed.*setting = value;
        model_.value().animation.setSettings(changed);
    }

    DtAnimationModel model_;
    int frame_ = 1;
    DtSimManager* simManager_ = nullptr;
};
