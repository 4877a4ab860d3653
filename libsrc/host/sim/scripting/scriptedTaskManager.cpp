/*
 * Holds scripts and languages by name and ties them together only when an interface is created, so
 * a script can be defined before its language is added. Defining a script also registers a message
 * content type for it, and the registration is kept beside the definition. What loading and
 * running report is gathered separately, by script identifier.
 */
#include "host/sim/scripting/scriptedTaskManager.h"

#include "host/sim/objects/object.h"
#include "host/sim/scripting/scriptInterface.h"
#include "host/sim/tasks/taskController.h"

namespace {

// Builds a prototype content named after the script, in which each variable is listed as a string
// with its type, and adds it to the factory of its content class.
template <class Content>
std::shared_ptr<DtReaderWriter const> registerType(DtScriptDefinition const& definition)
{
    Content prototype{typename Content::Type(definition.scriptId.name())};
    for (DtScriptedTaskVariable const& variable : definition.variables) {
        prototype.variableDataTypes().addVariable(
            std::make_unique<DtRwString>(variable.scriptedTaskVariableName(), variable.type()));
        // A set is known by its children, which say what it offers. The values travel as its variables.
        if (definition.kind == DtScriptKind::set && !variable.isInternal()) {
            // A variable for which no reader-writer can be made is left out of the children, but
            // remains among the variable types.
            if (auto parameter = variable.createReaderWriter())
                prototype.registry().add(std::move(parameter));
        }
    }
    return Content::factory().add(prototype);
}

} // namespace

void DtScriptedTaskManager::addLanguage(DtString const& name, InterfaceCreator creator,
                                        std::unique_ptr<DtScriptResourceManager> resources)
{
    // Adding a language again destroys its former resource manager, so pointers that
    // scriptResourceManager() gave out earlier must not be kept across this call.
    languages_.insert_or_assign(name, Language{creator, std::move(resources)});
}

DtScriptResourceManager* DtScriptedTaskManager::scriptResourceManager(DtString const& language) const
{
    auto const found = languages_.find(language);
    return found == languages_.end() ? nullptr : found->second.resources.get();
}

void DtScriptedTaskManager::define(DtScriptDefinition definition)
{
    // Registration reads the definition, so it has to come before the move below.
    auto registration = definition.kind == DtScriptKind::set ? registerType<DtScriptedTaskSet>(definition)
                                                             : registerType<DtScriptedTaskTask>(definition);
    // Copied out now, because the definition is moved from in the next statement.
    DtString const name = definition.scriptId.name();
    scripts_.insert_or_assign(name, Script{std::move(definition), std::move(registration)});
}

DtScriptDefinition const* DtScriptedTaskManager::definition(DtScriptId const& scriptId) const
{
    auto const found = scripts_.find(scriptId.name());
    // Points into the map. Defining the same name again overwrites the definition in place, so a
    // holder of this pointer then sees the new content.
    return found == scripts_.end() ? nullptr : &found->second.definition;
}

DtScriptDefinition const* DtScriptedTaskManager::definition(DtTaskType const& type) const
{
    auto const* const found = definition(DtScriptId(type.name()));
    // Tasks and sets share one name space. A name that belongs to a set gives null here, and every
    // other kind passes.
    return found && found->kind != DtScriptKind::set ? found : nullptr;
}

DtScriptDefinition const* DtScriptedTaskManager::definition(DtSetDataType const& type) const
{
    auto const* const found = definition(DtScriptId(type.name()));
    return found && found->kind == DtScriptKind::set ? found : nullptr;
}

int DtScriptedTaskManager::scriptKind(DtScriptId const& scriptId) const
{
    auto const* const found = definition(scriptId);
    // An unknown script counts as a task. Use definition() to tell the two apart.
    return found ? found->kind : DtScriptKind::task;
}

std::unique_ptr<DtScriptInterface> DtScriptedTaskManager::createInterface(DtScriptId const& scriptId,
                                                                          DtZyrObject& entity, int taskId,
                                                                          DtRwVariableBindings const& variables) const
{
    auto const* const script = definition(scriptId);
    // An unknown script takes the same way out as an unknown language.
    auto const language = script ? languages_.find(script->language) : languages_.end();
    if (language == languages_.end())
        return nullptr;

    // Owned from here on, so that nothing leaks if a later step throws.
    std::unique_ptr<DtScriptInterface> scriptInterface(language->second.creator());
    scriptInterface->setEntity(&entity);
    scriptInterface->setController(&entity.taskController());
    scriptInterface->setTaskId(taskId);
    scriptInterface->setScriptId(scriptId);
    scriptInterface->setSystemName(script->systemName);
    scriptInterface->setScriptPath(script->directory);
    scriptInterface->setIsSet(script->kind == DtScriptKind::set);
    scriptInterface->setTaskVariables(variables);
    // Comes last, so that it finds everything set above.
    scriptInterface->init();
    return scriptInterface;
}

void DtScriptedTaskManager::recordScriptError(DtScriptId const& scriptId, DtString const& text, bool fatal)
{
    // Touches neither the loaded nor the failed mark, even for a fatal error. scriptFailed() has
    // to be called for that.
    statuses_[scriptId].error = {text, fatal};
}

DtScriptedTaskManager::ScriptStatus DtScriptedTaskManager::status(DtScriptId const& scriptId) const
{
    auto const found = statuses_.find(scriptId);
    // A script of which nothing was reported gets a default status, and no entry is made for it.
    return found == statuses_.end() ? ScriptStatus() : found->second;
}
