#include "zyrLua/luaTaskSetBuilder.h"

#include "host/messages/builtInContents.h"
#include "host/sim/scripting/scriptAnimationModel.h"
#include "host/sim/scripting/scriptedTaskManager.h"
#include "host/util/log.h"
#include "runtime/table.h"

#include <set>

using namespace zyrLua;

namespace {

constexpr char sendingSet[] = "sending set request";

/// Calls the predicate with each form of the name until it is content. The ending is "task" or "set".
template <class Type, class Predicate>
bool resolve(Type const& requested, char const* ending, Type& resolved, Predicate isKnown)
{
    auto const accept = [&](Type const& candidate) { return isKnown(candidate) && (resolved = candidate, true); };
    DtString const& name = requested.name();
    if (accept(requested) || accept(Type(name + "-" + ending)))
        return true;
    DtString const dashed = DtReplaceAllSubstrings(name, "_", "-");
    return dashed != name &&
           (accept(Type(dashed)) || accept(Type(dashed + "-" + ending)) || accept(Type(dashed + "_" + ending)));
}

template <class Type>
DtScriptDefinition const* scriptOf(DtScriptedTaskManager const* manager, Type const& requested, Type const& resolved)
{
    if (!manager)
        return nullptr;
    auto const* const script = manager->definition(requested);
    return script || resolved == requested ? script : manager->definition(resolved);
}

DtString offeredVariables(DtScriptDefinition const& script)
{
    std::vector<DtString> names;
    for (DtScriptedTaskVariable const& variable : script.variables) {
        if (!variable.isInternal())
            names.push_back(variable.scriptedTaskVariableName());
    }
    return DtJoin(names, ", ");
}

} // namespace

/// The keys of a parameter table, and which of them have been used.
class DtTaskSetBuilder::Keys {
public:
    explicit Keys(luabind::object const& table)
    {
        if (!isTable(table))
            throw std::runtime_error("The parameters are not a table.");
        for (auto const& [key, value] : Pairs(table))
            used_.emplace(luabind::object_cast<DtString>(key), false);
    }

    /// False when it has been used before. A key that the table inherits is new to us, and as good as any.
    bool use(DtString const& key) { return !std::exchange(used_[key], true); }

    bool allUsed() const
    {
        return std::ranges::all_of(used_, [](auto const& entry) { return entry.second; });
    }

    std::runtime_error undefined(std::string const& action, DtString const& type, DtString const& available) const
    {
        std::vector<DtString> unused;
        for (auto const& [key, used] : used_) {
            if (!used)
                unused.push_back(key);
        }
        return std::runtime_error("Undefined parameter(s) specified when " + action + " \"" + type +
                                  "\": " + DtJoin(unused, ", ") + "\n  Available Parameters: " + available);
    }

private:
    std::map<DtString, bool> used_;
};

/// Where scripted tasks and scripted sets differ.
struct DtTaskSetBuilder::ScriptedRules {
    char const* plural;
    bool variablesShareKeys;
};

DtSimTask* DtTaskSetBuilder::buildTask(DtTaskType const& type, luabind::object const& table)
{
    DtTaskType resolved;
    auto task = findValidTaskType(type, resolved) ? DtSimTask::createTask(resolved) : nullptr;
    if (!task)
        return nullptr;

    Keys keys(table);
    auto const* const script = scriptOf(manager_, type, resolved);
    if (script)
        fillVariables(*task, *script, table, keys, {.plural = "tasks", .variablesShareKeys = false});
    else
        fillChildren(*task, table, keys);

    if (keys.allUsed())
        return task.release();
    DtString const available = script ? offeredVariables(*script) : availableParamsString(task.get(), false);
    throw keys.undefined("starting task", task->type().name(), available.empty() ? "None" : available);
}

DtSetDataRequest* DtTaskSetBuilder::buildSet(DtSetDataType const& type, luabind::object const& table)
{
    DtSetDataType resolved;
    std::unique_ptr<DtSetDataRequest> request(findValidSetType(type, resolved));
    if (!request)
        return nullptr;
    if (resolved.name() == DtSetReactiveTaskEnabled::contentType)
        return buildSetReactiveTaskEnabled(table);

    Keys keys(table);
    if (auto const* const script = scriptOf(manager_, type, resolved))
        fillVariables(*request, *script, table, keys, {.plural = "sets", .variablesShareKeys = true});
    else
        fillChildren(*request, table, keys);

    if (keys.allUsed())
        return request.release();
    throw keys.undefined(sendingSet, request->type().name(), availableParamsString(request.get(), false));
}

DtSimCommand* DtTaskSetBuilder::buildSimCommand(DtSimCommandType const& type, luabind::object const& table)
{
    auto command = DtSimCommand::createSimCommand(type);
    if (!command)
        return nullptr;

    Keys keys(table);
    fillChildren(*command, table, keys);
    if (keys.allUsed())
        return command.release();
    throw keys.undefined("sending sim command", command->type().name(), availableParamsString(command.get(), false));
}

DtSetDataRequest* DtTaskSetBuilder::buildSetReactiveTaskEnabled(luabind::object const& table)
{
    constexpr char parametersKey[] = "parameters";
    auto request = std::make_unique<DtSetReactiveTaskEnabled>();
    Keys keys(table);
    fillChildren(*request, table, keys);
    // The receiver knows the script by one name only.
    if (DtTaskType resolved; findValidTaskType(request->scriptId(), resolved)) {
        if (auto const* const script = scriptOf(manager_, request->scriptId(), resolved))
            request->child<DtRwString>(DtSetReactiveTaskEnabled::scriptIdName)->setValue(script->scriptId.name());
    }

    luabind::object const parameters = getField(table, parametersKey);
    if (isTable(parameters)) {
        std::unique_ptr<DtSimTask> const task(buildTask(request->scriptId(), parameters));
        auto const* const scripted = dynamic_cast<DtScriptedTask const*>(task.get());
        if (!scripted)
            throw std::runtime_error(request->scriptId().name() + " is not a valid reactive task script ID.");
        request->variables().registry() = scripted->variables().registry();
        request->variableDataTypes().registry() = scripted->variableDataTypes().registry();
    } else if (!isNil(parameters)) {
        throw std::runtime_error("Parameter 'parameters' type incorrect.  Expected Table");
    }

    keys.use(parametersKey);
    if (keys.allUsed())
        return request.release();
    throw keys.undefined(sendingSet, request->type().name(), "script_id, parameters");
}

bool DtTaskSetBuilder::findValidTaskType(DtTaskType const& requested, DtTaskType& resolved) const
{
    return resolve(requested, "task", resolved,
                   [](DtTaskType const& type) { return DtSimTask::factory().knows(type); });
}

DtSetDataRequest* DtTaskSetBuilder::findValidSetType(DtSetDataType const& requested, DtSetDataType& resolved) const
{
    std::unique_ptr<DtSetDataRequest> request;
    resolve(requested, "set", resolved, [&request](DtSetDataType const& type) {
        request = DtSetDataRequest::createSetDataRequest(type);
        return request != nullptr;
    });
    return request.release();
}

void DtTaskSetBuilder::fillChildren(DtReaderWriter& message, luabind::object const& table, Keys& keys)
{
    DtString key;
    for (auto const& parameter : message.registry()) {
        if (fillInParameter(parameter.get(), table, key))
            keys.use(key);
    }
}

void DtTaskSetBuilder::fillVariables(DtReaderWriter& message, DtScriptDefinition const& script,
                                     luabind::object const& table, Keys& keys, ScriptedRules const& rules)
{
    auto* const scripted = dynamic_cast<DtScriptedTask*>(&message);
    if (!scripted)
        throw std::runtime_error("The message of the scripted type " + script.scriptId.name() +
                                 " is not a DtScriptedTask.");
    scripted->setScriptId(script.scriptId.name());

    DtString key;
    for (DtScriptedTaskVariable const& declared : script.variables) {
        std::unique_ptr<DtReaderWriter> variable(scriptedTaskVariableToReaderWriter(declared, table));
        if (!variable) {
            if (declared.type() != "separator")
                DtWarn << "DtTaskSetBuilder: " << declared.type() << " is not a type available when building "
                       << rules.plural << ".\n";
        } else if (!fillInParameter(variable.get(), table, key) || keys.use(key) || rules.variablesShareKeys) {
            variable->setName(declared.scriptedTaskVariableName());
            scripted->variables().addVariable(std::move(variable));
        }
    }
}

DtReaderWriter* DtTaskSetBuilder::scriptedTaskVariableToReaderWriter(DtScriptedTaskVariable const& variable,
                                                                     luabind::object const& table)
{
    if (variable.type() == "precisionmovement") {
        DtString const& name = variable.scriptedTaskVariableName();
        luabind::object const value = getField(table, convertToLuaSymbol(name));
        if (auto const* const given = instanceOf<DtScriptAnimationModel>(value)) {
            auto model = std::make_unique<DtAnimationModel>(given->zyrObject(), name);
            *model = given->animationModel();
            return model.release();
        }
    }
    return variable.createReaderWriter().release();
}

bool DtTaskSetBuilder::fillInParameter(DtReaderWriter* parameter, luabind::object const& table, DtString& matchedKey)
{
    auto const fillFrom = [&](DtString const& name) {
        DtString key = convertToLuaSymbol(name);
        if (!fillFromKey(parameter, table, key))
            return false;
        parameter->setValueSpecified(true);
        matchedKey = std::move(key);
        return true;
    };
    return fillFrom(parameter->name()) || std::ranges::any_of(parameter->aliases(), fillFrom);
}

bool DtTaskSetBuilder::fillFromKey(DtReaderWriter* parameter, luabind::object const& table, DtString const& key)
{
    if (auto const* const info = paramTypeInfo(*parameter))
        return info->finder(key, table, parameter, manager_);

    bool notConvertible = false;
    if (fillInReaderWriterType(key, table, parameter, notConvertible))
        return true;
    if (notConvertible)
        throw std::runtime_error("Parameter " + key + " is of type " + parameter->readerWriterType() +
                                 " which cannot be converted from Lua.");
    return false;
}

bool DtTaskSetBuilder::fillInReaderWriterType(DtString const& key, luabind::object const& table,
                                              DtReaderWriter* parameter, bool& notConvertible)
{
    if (!isTable(table))
        return false;
    luabind::object const nested = getField(table, key);
    notConvertible = !isNil(nested) && !isTable(nested);

    // This goes no deeper than the parameter does, so a table that contains itself does no harm.
    for (auto const& [name, value] : Pairs(nested)) {
        if (!fillChild(*parameter, nested, luabind::object_cast<DtString>(name))) {
            notConvertible = true;
            return false;
        }
    }
    return isTable(nested);
}

bool DtTaskSetBuilder::fillChild(DtReaderWriter& parameter, luabind::object const& table, DtString const& key)
{
    auto const isKey = [&key](DtString const& name) { return convertToLuaSymbol(name) == key; };
    DtString matchedKey;
    DtReaderWriter* const namesake = parameter.registry().find(key);
    if (namesake && isKey(key))
        return fillInParameter(namesake, table, matchedKey);
    if (namesake) {
        bool const filled = fillFromKey(namesake, table, key);
        namesake->setValueSpecified(filled);
        return filled;
    }

    for (auto const& child : parameter.registry()) {
        if (isKey(child->name()) || std::ranges::any_of(child->aliases(), isKey))
            return fillInParameter(child.get(), table, matchedKey);
    }
    return true;
}

DtString DtTaskSetBuilder::convertToLuaSymbol(DtString const& name)
{
    DtString symbol = name;
    std::erase(symbol, ' ');
    std::ranges::replace(symbol, '-', '_');
    return symbol;
}

DtString DtTaskSetBuilder::availableParamsString(DtReaderWriter* message, bool detailed)
{
    static std::set<DtString> const theIgnoredNames{"subtask"};
    std::vector<DtString> entries;
    for (auto const& parameter : message->registry()) {
        if (!theIgnoredNames.contains(parameter->name()))
            entries.push_back((detailed ? "   " : "") + paramDetailsString(parameter.get(), detailed));
    }
    return DtJoin(entries, detailed ? "\n" : ", ");
}

DtString DtTaskSetBuilder::paramDetailsString(DtReaderWriter* parameter, bool detailed)
{
    DtString text = convertToLuaSymbol(parameter->name());
    if (detailed) {
        auto const* const info = paramTypeInfo(*parameter);
        DtString const value = info ? info->formatter(parameter) : DtString();
        text += " [Type: " + (info ? info->shownType : "Unknown") + (value.empty() ? "" : ", Default: " + value) + "]";
    }
    if (!parameter->aliases().empty()) {
        text += " (Aliases:";
        for (DtString const& alias : parameter->aliases())
            text += " " + convertToLuaSymbol(alias);
        text += ")";
    }
    return text;
}
