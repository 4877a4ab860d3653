/*
 * Compares the functions bound into a script's Lua state with fixed counts and with the annotation
 * files of the reference. A surface is read from a freshly loaded script of a given kind and
 * reduced to a number of signatures per name, and the same kind of map is built from the
 * annotation text, so that the two can be compared directly. A binding that is added or removed
 * has to be followed by the counts here and by the reference.
 */
#include "support/apiSurface.h"
#include "support/scriptTest.h"

#include <fstream>

namespace {

/// How many times each name is bound.
using Counts = std::map<std::string, int>;

// The sum of the thirteen counts expected below, so both change together.
constexpr int commonRegistrations = 510;

// Overloads share a name, so a method with three signatures counts 3.
Counts countsOf(ClassSurface const& surface)
{
    Counts counts;
    for (auto const& [name, signatures] : surface)
        counts[name] = static_cast<int>(signatures.size());
    return counts;
}

int total(Counts const& counts)
{
    int sum = 0;
    for (auto const& [name, count] : counts)
        sum += count;
    return sum;
}

/// The methods in a class's annotation file. A constructor is an overload of the class itself.
Counts documentedCounts(std::string const& className)
{
    // A file that cannot be opened yields no lines and so empty counts, which fail the comparison
    // for a class with bindings.
    std::ifstream file(ZYRLUA_REFERENCE_DIR "/" + className + ".lua");
    std::string const method = "function " + className + ":";
    Counts counts;
    int overloads = 0;
    for (std::string line; std::getline(file, line);) {
        // Overload lines come before the function they belong to and add to it: two of them above
        // a function make 3. Above the line that creates the class table they are constructors,
        // and there no extra one is added.
        if (line.starts_with("---@overload"))
            ++overloads;
        else if (line.starts_with(method))
            counts[line.substr(method.size(), line.find('(') - method.size())] += 1 + overloads;
        else if (line.ends_with(className + " = {}") && overloads > 0)
            counts["__init"] += overloads;

        // Any line that is not an annotation ends the block, so its overloads do not carry over to
        // the next function.
        if (!line.starts_with("---"))
            overloads = 0;
    }
    return counts;
}

class Surface : public ScriptTest {
protected:
    // The script is a temporary that lives until the end of the return expression, so the surface
    // is read while its state is open.
    auto surfaceFor(int scriptKind) { return apiSurface(load("", scriptKind)->getLuaState()); }
};

TEST_F(Surface, EveryStateCarriesTheThirteenClasses)
{
    Counts const expected{
        {"LuaScriptInterfaceImpl", 200},
        {"ScriptZyrObject", 100},
        {"FeatureGeometry", 40},
        {"OwnShip", 37},
        {"ScriptAnimationModel", 27},
        {"Vector3D", 22},
        {"Location3D", 21},
        {"ScriptFeatureSet", 17},
        {"VectorOffset3D", 18},
        {"VectorGeoc3D", 11},
        {"TranslatableStream", 8},
        {"ScriptComponentSystem", 5},
        {"LuaAsyncJob", 4},
    };
    Counts registered;
    for (auto const& [className, surface] : surfaceFor(DtScriptKind::background))
        registered[className] = total(countsOf(surface));
    EXPECT_EQ(registered, expected);
    EXPECT_EQ(total(registered), commonRegistrations);
}

// The background script serves as the base line: what another kind binds beyond its names is what
// that kind adds.
TEST_F(Surface, AScriptsKindAddsTheTaskFunctionsOrEndSet)
{
    Counts const taskFunctions{
        {"endTask", 1},
        {"startSubtask", 1},
        {"stopSubtask", 1},
        {"stopAllSubtasks", 1},
        {"sendTask", 2},
        {"sendRadioTask", 2},
        {"stopTask", 1},
        {"stopAllTasks", 1},
        {"sendEmbeddedEntityTask", 2},
        {"sendEmbeddedEntitySet", 1},
    };
    std::pair<int, Counts> const cases[] = {{DtScriptKind::task, taskFunctions},
                                            {DtScriptKind::reactiveTask, taskFunctions},
                                            {DtScriptKind::set, {{"endSet", 1}}}};

    Counts const common = countsOf(surfaceFor(DtScriptKind::background)["LuaScriptInterfaceImpl"]);
    for (auto const& [kind, expected] : cases) {
        Counts added = countsOf(surfaceFor(kind)["LuaScriptInterfaceImpl"]);
        // Names are compared without their counts, so just functions that a background script
        // lacks remain.
        std::erase_if(added, [&common](auto const& entry) { return common.contains(entry.first); });
        EXPECT_EQ(added, expected) << "kind " << kind;
    }
}

TEST_F(Surface, TheReferenceDocumentsEachBindingAndNothingElse)
{
    auto classes = surfaceFor(DtScriptKind::task);
    // A task script has no endSet, so the functions of a set script are merged in to cover the
    // whole reference.
    classes["LuaScriptInterfaceImpl"].merge(surfaceFor(DtScriptKind::set)["LuaScriptInterfaceImpl"]);
    for (auto const& [className, surface] : classes) {
        Counts bound = countsOf(surface);
        // These two metamethods are bound but left out of the comparison. __init stays, because
        // documentedCounts derives it from the overloads of the class.
        bound.erase("__eq");
        bound.erase("__tostring");
        EXPECT_THAT(documentedCounts(className), testing::ContainerEq(bound)) << className;
    }
}

} // namespace
