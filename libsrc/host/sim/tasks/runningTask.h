// A task while an object carries it out. It ends by telling its controller, and is destroyed once its turn is over.
#pragma once

class DtZyrObject;

class DtRunningTask {
public:
    DtRunningTask(DtZyrObject& object, int taskId) : object_(object), taskId_(taskId) {}
    DtRunningTask(DtRunningTask const&) = delete;
    DtRunningTask& operator=(DtRunningTask const&) = delete;
    virtual ~DtRunningTask() = default;

    /// Before the first tick. A task that throws, here or there, has failed.
    virtual void start() {}
    /// The seconds are simulated ones: 0 while the simulation is paused.
    virtual void tick(double seconds) = 0;
    virtual void entityDestroyed() {}

    /// Whether it stands still, from suspend() to resume(), while a reactive task has the object.
    virtual bool yieldsToReactions() const { return true; }
    virtual void suspend() {}
    virtual void resume() {}
    /// Asked of a reactive task whose reaction has ended. True has it started anew, in place of destroyed.
    virtual bool watchAgain() { return false; }

protected:
    DtZyrObject& object() const { return object_; }
    int taskId() const { return taskId_; }
    void end(bool success);

private:
    DtZyrObject& object_;
    int taskId_;
};
