/*
 * Checks what a script learns about the contacts of its own object. The tests put contacts
 * straight into ownship's list with report(), bypassing the sensors, and then query them from Lua.
 * The Lua helper names() turns a returned list into one line of text, which makes both membership
 * and order visible.
 */
#include "support/scriptTest.h"

#include "host/sim/objects/contacts.h"
#include "host/sim/objects/objectManager.h"

namespace {

class Contacts : public ScriptTest {
protected:
    void SetUp() override
    {
        run(R"(function names(objects)
                   for i, object in ipairs(objects) do objects[i] = object:getName() end
                   return table.concat(objects, " ")
               end)");
    }

    void report(DtZyrObject const& other, std::vector<int> sources)
    {
        ownship().contacts->report(
            {other.uuid(), DtContact::detected, other.objectType(), other.stateRepository().force, std::move(sources)});
    }
};

TEST_F(Contacts, InfoTellsWhatIsKnownOrThatNothingIs)
{
    // The record for an object that is no contact has the same fields as a real one, so scripts
    // need no nil check.
    constexpr char nothing[] =
        R"({contactSources={}, detectionLevel=0, entityType="0:0:0:0:0:0:0:0", forceType="Unknown"})";
    run("hostile = zyr:getSimObjectByName('Hostile')");
    report(object("Hostile"), {DtContact::radar, DtContact::visual});
    expectShown({
        {"this:getContactInfo(hostile)",
         R"({contactSources={3, 1}, detectionLevel=1, entityType="1:1:1:0:1:0:0:0", forceType="Opposing"})"},
        {"#this:getAllContacts()", "1"},
        {"this:getContactInfo(zyr:getSimObjectByName('Carrier'))", nothing},
    });
    // An object may have no contact list at all; the queries then give the empty record and empty
    // lists instead of an error.
    ownship().contacts.reset();
    expectShown({{"this:getContactInfo(hostile)", nothing},
                 {"this:getContactsWithFilter({}, false), this:getAllContacts()", "{}, {}"}});
}

TEST_F(Contacts, ListsSelectByTypeForceAndSource)
{
    report(world.addEntity("Rumour", ownship().entityType(), DtForceTable::opposing, 9, 9), {DtContact::spotReport});
    report(object("Carrier"), {DtContact::spotReport, DtContact::visual});
    report(object("Drone"), {DtContact::visual});
    sim().objectManager().deleteObject(object("Drone").uuid());
    step();
    // Hostile is listed though this test does not report it, while the deleted Drone is gone. A
    // filter of {5} or a bare string restricts no types. The argument true drops Rumour, which is
    // known by spot report alone. In the last filter -1 matches any number, and the entry under
    // the key x counts like the first.
    expectShown({
        {"names(this:getAllContacts())", R"("Hostile Rumour Carrier")"},
        {"names(this:getAllHostileContacts())", R"("Hostile Rumour")"},
        {"names(this:getObservedHostileContacts())", R"("Hostile")"},
        {"names(this:getContactsWithFilter({5}, false))", R"("Hostile Rumour Carrier")"},
        {"names(this:getContactsWithFilter('3:1:0:1:0:0:0', true))", R"("Hostile Carrier")"},
        {"names(this:getContactsWithFilter({'3:-1:-1:-1:-1:-1:-1', x = '1:1:0:2:0:0:0'}, false))",
         R"("Rumour Carrier")"},
    });
}

TEST_F(Contacts, ANewOneBringsATickOnlyToAScriptThatAsked)
{
    run("ticks = 0; function tick() ticks = ticks + 1 end; zyr:setTickPeriod(100)");
    step();
    report(object("Carrier"), {DtContact::visual});
    step();
    run("zyr:setRespondToNewSensorContacts(true)");
    report(object("Hostile"), {DtContact::radar});
    step();
    EXPECT_EQ(show("ticks"), "1");
    report(object("Drone"), {DtContact::visual});
    // Several steps pass after one report, so a tick repeated for the same contact would push the
    // count beyond 2.
    step(5);
    EXPECT_EQ(show("ticks"), "2");
}

} // namespace
