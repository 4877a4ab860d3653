/*
 * Keeps the questions of scripts under rising numbers, with a second index from each task to its
 * questions, and the graphics by task. Both question maps have to change together, or ending a
 * task would miss some. Whether a question has timed out is not stored but worked out from the
 * clock whenever its status is asked for.
 */
#include "host/sim/scripting/scriptServices.h"

int DtScriptServices::askQuestion(DtUserQuestion question, int taskId)
{
    // Incremented before use, so numbers start at 1.
    questions_.emplace(++lastQuestionNumber_, Asked{std::move(question), taskId, clock_.simTime});
    questionsByTask_[taskId].insert(lastQuestionNumber_);
    return lastQuestionNumber_;
}

int DtScriptServices::questionStatus(int number) const
{
    auto const found = questions_.find(number);
    if (found == questions_.end())
        return DtUserQuestion::canceled;
    Asked const& asked = found->second;
    // With a timeout of 10, a question asked at 100 still waits at 110 and is late after that. An
    // answer already given outlasts the limit.
    bool const isLate = asked.question.timeout > 0 && clock_.simTime - asked.time > asked.question.timeout;
    return asked.answer.value_or(isLate ? DtUserQuestion::timedOut : DtUserQuestion::waiting);
}

void DtScriptServices::cancelQuestion(int number)
{
    auto const found = questions_.find(number);
    if (found == questions_.end() || found->second.taskId == protectedTaskId_)
        return;
    questionsByTask_.at(found->second.taskId).erase(number);
    questions_.erase(found);
}

std::map<int, DtUserQuestion> DtScriptServices::waitingQuestions() const
{
    std::map<int, DtUserQuestion> waiting;
    for (auto const& [number, asked] : questions_) {
        if (questionStatus(number) == DtUserQuestion::waiting)
            waiting.emplace(number, asked.question);
    }
    return waiting;
}

bool DtScriptServices::answerQuestion(int number, int answer)
{
    if (questionStatus(number) != DtUserQuestion::waiting)
        return false;
    Asked& asked = questions_.at(number);
    // Numbers below 1 are kept for the statuses, so they must not be stored as answers.
    if (answer < 1 || answer > std::ssize(asked.question.answers))
        return false;
    asked.answer = answer;
    return true;
}

void DtScriptServices::deleteGraphic(int taskId, DtString const& name)
{
    if (auto const found = graphics_.find(taskId); found != graphics_.end())
        found->second.erase(name);
}

void DtScriptServices::forgetTask(int taskId)
{
    // A task that asked nothing gives an empty node, which tests false. Protection from canceling
    // does not hold here.
    if (auto const asked = questionsByTask_.extract(taskId)) {
        for (int const number : asked.mapped())
            questions_.erase(number);
    }
    graphics_.erase(taskId);
}
