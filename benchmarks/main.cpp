// Runs the benchmarks, then prints each target beside what was measured. Times differ from machine to machine,
// so targets are ratios to a reference from the same run. Of several repetitions, the quickest counts.
#include "support.h"

#include <iomanip>
#include <iostream>

namespace {

// Built on first use, because initialisers in other source files add targets before main, in an
// order that is not fixed between files.
std::vector<Target>& targets()
{
    static std::vector<Target> theTargets;
    return theTargets;
}

// Gathers the least cost under each name as runs are reported, and compares them with the targets
// once everything has run.
class TargetReporter : public benchmark::ConsoleReporter {
public:
    TargetReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(std::vector<Run> const& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (Run const& run : runs) {
            // Aggregates such as means are left out, as are runs that ended in an error.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                note(run);
        }
    }

    void Finalize() override
    {
        std::cout << '\n';
        for (Target const& target : targets()) {
            // A target is passed over if a benchmark it needs has not run, for instance because of
            // a filter. Without a reference the figure itself is compared.
            if (costs_.contains(target.subject) && (!target.reference || costs_.contains(target.reference)))
                report(target, costs_[target.subject] / (target.reference ? costs_[target.reference] : 1));
        }
    }

private:
    void note(Run const& run)
    {
        // Seconds per iteration, then per item: 0.5 s over 100 iterations with 1,000 items gives 5
        // microseconds.
        double cost = run.real_accumulated_time / static_cast<double>(run.iterations);
        if (auto const items = run.counters.find("items"); items != run.counters.end())
            cost /= items->second;
        // A benchmark that measures something other than time, such as memory, puts its result
        // here in place of the time.
        if (auto const figure = run.counters.find("figure"); figure != run.counters.end())
            cost = figure->second;

        // Built from the function and its arguments alone, so that a fixed iteration count or
        // manual timing does not alter the name that targets use.
        std::string const name =
            run.run_name.function_name + (run.run_name.args.empty() ? "" : "/") + run.run_name.args;
        keepLeast(name, cost);
        // Makes counters available to targets as well, under names such as
        // "TickAmong/2000:median".
        for (auto const& [counter, value] : run.counters)
            keepLeast(std::string(name).append(":").append(counter), value);
    }

    void keepLeast(std::string const& name, double cost)
    {
        // The first cost creates the entry and later ones can only lower it.
        double& least = costs_.try_emplace(name, cost).first->second;
        least = std::min(least, cost);
    }

    static void report(Target const& target, double measured)
    {
        bool const isCeiling = target.direction == Target::atMost;
        bool const isMet = isCeiling ? measured <= target.bound : measured >= target.bound;
        std::cout << std::left << std::setw(72) << target.title << std::right << std::setw(9) << std::setprecision(3)
                  << measured;
        if (target.direction != Target::unbounded)
            std::cout << (isCeiling ? "  at most  " : "  at least ") << std::left << std::setw(6) << target.bound
                      << (isMet ? "met" : "MISSED");
        std::cout << '\n';
    }

    std::map<std::string, double> costs_;
};

} // namespace

// Returns true so that an initialiser can chain calls with && and still make every one of them.
bool addTarget(Target const& target)
{
    targets().push_back(target);
    return true;
}

// A missed target shows in the printed table but does not change the exit status.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
