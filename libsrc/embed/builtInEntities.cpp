/*
 * Fills the parameter database with the types of a soldier and three vehicles, then places one
 * entity of each and links them. defineSoldier and defineVehicles go on to complete the records
 * that defineType returns. The links are made last, since they need the objects themselves:
 * superiors, an embedded drone and a reported contact. The setting looks up "Hostile" by name and
 * the navigation "Carrier", so both have to run after this.
 */
#include "embed/builtInEntities.h"

#include "embed/builtInWorld.h"
#include "host/sim/objects/contacts.h"
#include "host/sim/objects/objectParameters.h"
#include "host/sim/objects/objectStatus.h"

namespace {

constexpr DtEntityType soldier{3, 1, 0, 1, 0, 0, 0};
constexpr DtEntityType tank{1, 1, 0, 1, 0, 0, 0};
constexpr DtEntityType personnelCarrier{1, 1, 0, 2, 0, 0, 0};
constexpr DtEntityType drone{1, 2, 0, 50, 0, 0, 0};
// The bullet and the shell are named by the ammunition resources below; no entity of either type
// is placed here.
constexpr DtEntityType bullet{2, 8, 0, 2, 1, 0, 0};
constexpr DtEntityType shell{2, 2, 0, 2, 13, 0, 0};

// The result refers to the database's own record, so callers go on to set signatures and equipment
// on it directly. Mass and top speed go in as named entries of a registry, not as fields.
DtZyrObjectParameters& defineType(DtBuiltInWorld& world, DtEntityType const& type, char const* navigation,
                                  DtVectorOffset3D const& size, double mass, double maxSpeed)
{
    auto& parameters = world.simManager().parameterDatabase().define(DtObjectType::forEntityType(type));
    parameters.navigationParameterName = navigation;
    parameters.boundingSize = size;
    parameters.entityParameters.emplace<DtRwReal>("mass", mass);
    parameters.entityParameters.emplace<DtRwReal>("max-speed", maxSpeed);
    return parameters;
}

// The elements of a list share the name "item", while those of a map are named by their keys. The
// prototype gives the type of the elements, which "visited" and "sightings" need most, since they
// start empty and have no element to show it.
void defineProperties(DtZyrObjectParameters& parameters)
{
    DtReaderWriterRegistry& fixed = parameters.parameterProperties.registry();
    fixed.emplace<DtRwString>("role", "rifleman");
    auto& languages = fixed.emplace<DtRwPropertiesList>("languages");
    languages.setPrototype(DtRwString());
    languages.registry().emplace<DtRwString>("item", "English");
    languages.registry().emplace<DtRwString>("item", "French");
    auto& skills = fixed.emplace<DtRwPropertiesMap>("skills");
    skills.setPrototype(DtRwReal());
    skills.registry().emplace<DtRwReal>("first-aid", 0.5);
    skills.registry().emplace<DtRwReal>("marksmanship", 0.75);

    DtReaderWriterRegistry& changing = parameters.stateProperties.registry();
    changing.emplace<DtRwReal>("morale", 1);
    changing.emplace<DtRwPropertiesList>("visited").setPrototype(DtRwString());
    changing.emplace<DtRwPropertiesMap>("sightings").setPrototype(DtRwInt());
}

void defineSystems(DtEquipment& equipment)
{
    // The indices below rely on this order: 0 is the weapon and 1 the sensor.
    equipment.systems = {{.name = "weapon"}, {.name = "sensor"}};
    DtReaderWriterRegistry& weapon = equipment.systems[0].attributes;
    weapon.emplace<DtRwString>("mode", "single");
    weapon.emplace<DtRwInt>("burst-length", 3);
    DtReaderWriterRegistry& sensor = equipment.systems[1].attributes;
    sensor.emplace<DtRwBoolean>("enabled", true);
    sensor.emplace<DtRwReal>("range", 1500);
}

void defineSoldier(DtBuiltInWorld& world)
{
    auto& parameters = defineType(world, soldier, "lifeform", {0.4, 0.6, 1.8}, 90, 6);
    parameters.signatures = {{"visual", 0.25}, {"infrared", 0.25}};
    parameters.equipment.resources = {{"ammunition", {120, 210, bullet, 600}}, {"water", {2, 3}}};
    // Transitions are keyed by pairs of names from the animations. Stand to walk and walk to run
    // are listed, so going from standing to running has no entry of its own.
    parameters.character = {
        .animations = {{"stand", {4, 0}}, {"walk", {1.1, 1.4}}, {"run", {0.7, 4}}},
        .transitions = {{{"stand", "walk"}, {0.5, {0.35, 0, 0}}}, {{"walk", "run"}, {0.4, {1.1, 0, 0}}}},
        .appearances = {"woodland", "desert"},
        .handItems = {"rifle", "binoculars"},
        .heads = {"helmet", "cap"},
        .gestures = {"halt", "wave"},
    };
    defineProperties(parameters);
    defineSystems(parameters.equipment);
}

void defineVehicles(DtBuiltInWorld& world)
{
    auto& ofTank = defineType(world, tank, "ground-platform", {7, 3.5, 2.5}, 50'000, 18);
    ofTank.signatures = {{"visual", 0.75}, {"infrared", 1}, {"radar", 1}};
    ofTank.equipment.resources = {{"ammunition", {40, 40, shell, 3000}}, {"fuel", {900, 1200}}};
    // Part 2 hangs on part 1 through its parent number, so renumbering part 1 means changing both
    // entries.
    ofTank.equipment.parts = {{1, {.position = {0, 0, 1.6}}}, {2, {.parent = 1, .position = {1.5, 0, 0.4}}}};

    auto& ofCarrier = defineType(world, personnelCarrier, "ground-platform", {6, 3, 2.5}, 14'000, 25);
    ofCarrier.signatures = {{"visual", 0.75}, {"infrared", 0.75}, {"radar", 0.75}};
    ofCarrier.equipment.resources = {{"fuel", {300, 360}}};

    defineType(world, drone, "air-platform", {0.5, 0.5, 0.2}, 2, 15).signatures = {{"visual", 0.05}};
}

} // namespace

DtZyrObject& DtAddBuiltInEntities(DtBuiltInWorld& world)
{
    defineSoldier(world);
    defineVehicles(world);

    // The offsets are metres north, then east: the carrier at -30 and 20 stands 30 m south and 20
    // m east of the ownship.
    DtZyrObject& ownship = world.addEntity("Ownship", soldier, DtForceTable::friendly, 0, 0);
    DtZyrObject& carrier = world.addEntity("Carrier", personnelCarrier, DtForceTable::friendly, -30, 20);
    DtZyrObject const& hostile = world.addEntity("Hostile", tank, DtForceTable::opposing, 400, 300);
    DtZyrObject& scout = world.addEntity("Drone", drone, DtForceTable::friendly, 1200, -1200);
    // addEntity puts everything on the ground. The third component points down, so -80 raises the
    // drone by 80 m.
    scout.stateRepository().setLocation(scout.stateRepository().location().addVector3D({0, 0, -80}));

    ownship.setSuperior(&carrier);
    scout.setSuperior(&ownship);
    ownship.equipment().embeddedEntities.emplace("drone", scout.reference());

    // The appearance and the hand item are taken from the lists that defineSoldier gives the type.
    ownship.status().appearance = "woodland";
    ownship.status().posture = "standing";
    ownship.status().handItem = "rifle";
    // The list has to be created before the contact can be reported to it.
    ownship.contacts = std::make_unique<DtContactList>();
    ownship.contacts->report(
        {hostile.uuid(), DtContact::identified, hostile.objectType(), DtForceTable::opposing, {DtContact::visual}});
    return ownship;
}
