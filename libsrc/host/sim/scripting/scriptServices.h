// What scripts put before the user: questions, and the graphics of their tasks. An application reads both from here
// and gives the answers. Both go when their task ends.
#pragma once

#include "host/sim/scripting/taskGraphics.h"
#include "host/sim/scripting/translatableStream.h"
#include "host/sim/simClock.h"

#include <map>
#include <set>

struct DtUserQuestion {
    /// A status is one of these, or the number of the chosen answer, counted from 1.
    static constexpr int waiting = 0;
    static constexpr int canceled = -1;
    static constexpr int timedOut = -2;

    DtString scriptName;
    DtTranslatableStream text;
    DtTranslatableStream title;
    std::vector<DtTranslatableStream> answers;
    /// Simulated seconds that the user has to answer in. There is no limit unless it is positive.
    int timeout = 0;
};

class DtScriptServices {
public:
    using Graphics = std::map<DtString, std::shared_ptr<DtTaskGraphic>>;

    explicit DtScriptServices(DtSimClock const& clock) : clock_(clock) {}

    /// Returns the question's number, which is positive.
    int askQuestion(DtUserQuestion question, int taskId);
    /// A number that no question has counts as canceled.
    int questionStatus(int number) const;
    void cancelQuestion(int number);
    /// Until the next call, no question of that task can be canceled.
    void protectQuestionsOf(std::optional<int> taskId) { protectedTaskId_ = taskId; }
    /// By their numbers.
    std::map<int, DtUserQuestion> waitingQuestions() const;
    /// False, and nothing changes, unless the question waits and has such an answer.
    bool answerQuestion(int number, int answer);

    /// Makes the graphic when the task has none of that name. Empty when it has one of another kind.
    template <class Graphic>
    std::shared_ptr<Graphic> graphic(int taskId, DtString const& name)
    {
        std::shared_ptr<DtTaskGraphic>& held = graphics_[taskId][name];
        if (!held)
            held = std::make_shared<Graphic>();
        return std::dynamic_pointer_cast<Graphic>(held);
    }
    void deleteGraphic(int taskId, DtString const& name);
    /// By task, then by name.
    std::map<int, Graphics> const& graphics() const { return graphics_; }

    /// Drops the task's questions and graphics.
    void forgetTask(int taskId);

private:
    struct Asked {
        DtUserQuestion question;
        int taskId;
        double time;
        std::optional<int> answer = {};
    };

    DtSimClock const& clock_;
    int lastQuestionNumber_ = 0;
    std::map<int, Asked> questions_;
    std::map<int, std::set<int>> questionsByTask_;
    std::optional<int> protectedTaskId_;
    std::map<int, Graphics> graphics_;
};
