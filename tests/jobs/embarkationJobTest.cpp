/*
 * Checks the script jobs that list a carrier's embarkation slots and that reserve one of them. A
 * script starts a job, the simulation is stepped until its status is 1, and the answer is compared
 * as printed Lua text. For a remote carrier the test itself answers: it reads the request id from
 * the job's text and delivers a response with that id. The cases also cover saving, damaged texts,
 * objects that go away and responses from another thread.
 */
#include "jobs/jobTest.h"

#include "host/sim/objects/attachment.h"
#include "zyrLua/luaEmbarkationSlotQueryJob.h"

#include <thread>

namespace {

class EmbarkationJob : public JobTest {
protected:
    /// "+" for each slot that is available, "-" for one that is not, and "O" for one that is occupied.
    std::string slots()
    {
        // This replaces the globals `job` and `result`, so a test must read an earlier answer
        // before it asks for the marks.
        complete("zyr:getEmbarkationSlots(carrier)");
        run("marks = ''; for _, s in ipairs(result) do marks = marks .. (s.occupied and 'O' or s.available and '+' or "
            "'-') end");
        return luabind::object_cast<std::string>(value("marks"));
    }

    /// The request id in the text of a slot query.
    static int idOf(DtLuaAsyncJob const& job) { return job.serialize().tokenize(';').at(2).toInt().value(); }

    /// One that only the test answers for.
    DtZyrObject& remoteCarrier() { return *sim().objectManager().addObject({.name = "Remote", .local = false}); }

    // The response describes slot 7 alone, so a job that accepts it lists one slot, whose
    // slot_number is 7.
    void respond(int requestId, DtString const& slotName)
    {
        DtIfEmbarkationSlotInformationResponse response;
        response.requestId = requestId;
        response.slots[7].name = slotName;
        DtSimMessage message(response);
        sim().deliver(message);
    }
};

TEST_F(EmbarkationJob, CarrierDescribesItsSlots)
{
    run("job = zyr:getEmbarkationSlots(carrier)");
    EXPECT_EQ(show("job:dataType(), job:getDebugObject(), job:getObject()"),
              R"("LuaEmbarkationSlotQueryJob", {}, nil, 0, "")");
    finish();
    // The position is compared on its own and then removed, so that the rest of the table can be
    // compared as text.
    run("slot = result[2]; assert(slot.slot_position == Vector3D(-1, -0.9, -1)); slot.slot_position = nil");
    EXPECT_EQ(show("slot"),
              R"({available=true, occupied=false, slot_name="Left bench", slot_number=2, slot_type="passenger"})");
    EXPECT_EQ(slots(), "++++-");

    complete("zyr:getEmbarkationSlots(zyr:getSimObjectByName('Hostile'))");
    EXPECT_EQ(show("job:getObject()"), R"({}, 1, "")");
}

TEST_F(EmbarkationJob, SlotIsGivenOnceUntilItsHolderGoes)
{
    DtZyrObject& rival = world.addEntity("Rival", ownship().entityType(), DtForceTable::friendly, 5, 5);
    Lua const first(interfaceOf(rival, start(rival, "rival", "")));
    // The rival has a Lua state of its own, and asks before the ownship does. Its request is
    // therefore the one granted.
    first.run("job = zyr:reserveEmbarkationSlot(zyr:getSimObjectByName('Carrier'), 2)");
    complete("zyr:reserveEmbarkationSlot(carrier, 2)");
    EXPECT_EQ(first.show("job:getObject().available"), "true");
    EXPECT_EQ(show("job:dataType(), result.available, result.slot_number, result.slot_position:getEast()"),
              R"("LuaEmbarkationSlotReservationJob", false, 2, -0.9)");
    EXPECT_NEAR(number("result.slot_orientation:getEast()"), 1, 1e-9);

    // Slot 2 is now reserved but empty, hence "-". Attaching the rival makes it "O", and deleting
    // the rival frees it for the first request below.
    EXPECT_EQ(slots(), "+-++-");
    rival.attachment().attachTo(&object("Carrier"));
    EXPECT_EQ(slots(), "+O++-");
    deleteObject("Rival");

    // The order matters, as the first request takes slot 2 from the second. 2^32 + 3 is clamped to
    // 2147483647; wrapped to 32 bits it would name slot 3, which is still available.
    for (auto const& [slot, answer] : {std::pair{"2", "true, 2"},
                                       {"2", "false, 2"},
                                       {"5", "false, 5"},
                                       {"-9", "false, -9"},
                                       {"2^32 + 3", "false, 2147483647"}}) {
        complete(std::string("zyr:reserveEmbarkationSlot(carrier, ") + slot + ")");
        EXPECT_EQ(show("result.available, result.slot_number"), answer);
    }
}

TEST_F(EmbarkationJob, RestoredJobAsksAgainOrKeepsItsAnswer)
{
    // The first request is granted too, and its answer goes to a job that is no more.
    run("job = zyr:reserveEmbarkationSlot(carrier, 3); query = zyr:getEmbarkationSlots(carrier)");
    checkpoint();
    finish();
    EXPECT_EQ(show("result.available, #query:getObject()"), "true, 5");

    std::string const answers = show("{job:getObject()}, {query:getObject()}");
    // With the carrier gone, a finished job that asked again would lose its answer or log a
    // warning.
    deleteObject("Carrier");
    checkpoint();
    EXPECT_EQ(show("{job:getObject()}, {query:getObject()}"), answers);
    EXPECT_THAT(job().serialize(), HasSubstr(DtUUID::fromName("Carrier").string()));
    EXPECT_EQ(log.warnings(), "");

    expectTruncationsRefused();
    run("job = query");
    expectTruncationsRefused();
    // A negative count is refused, and so is one far larger than the remaining fields could fill.
    for (char const* const count : {"-1", "2000000000"})
        EXPECT_FALSE(
            restore("LuaEmbarkationSlotQueryJob", std::string("a;b;1;true;") + count + ";1;a;b;0,0,0;true;true;"));
}

TEST_F(EmbarkationJob, CheckpointsGrantNoSeatTwice)
{
    run("first, job = zyr:reserveEmbarkationSlot(carrier, 3), zyr:reserveEmbarkationSlot(carrier, 3)");
    // Both jobs are still unanswered and ask again after each checkpoint, yet the seat must go to
    // one of them.
    checkpoint();
    checkpoint();
    finish();
    EXPECT_EQ(show("first:getObject().available, result.available"), "true, false");

    run("job = zyr:reserveEmbarkationSlot(carrier, 3)");
    checkpoint();
    finish();
    EXPECT_EQ(show("result.available"), "false");
}

TEST_F(EmbarkationJob, CarrierThatHasGoneIsReported)
{
    run("job = zyr:getEmbarkationSlots(carrier)");
    DtString const unanswered = job().serialize();
    deleteObject("Carrier");

    EXPECT_EQ(show("zyr:getEmbarkationSlots(carrier), zyr:reserveEmbarkationSlot(carrier, 1)"), "nil, nil");
    EXPECT_THAT(log.warnings(), HasSubstr("the carrier no longer exists"));
    // The text itself still reads. What fails is the renewed request, which ends in a warning.
    EXPECT_TRUE(restore("LuaEmbarkationSlotQueryJob", unanswered));
    EXPECT_EQ(log.warnings(),
              "Warning: Attempt to start embarkation slot query with object that is no longer valid.\n");
}

TEST_F(EmbarkationJob, TakesOnlyTheResponseToItsLatestRequest)
{
    setGlobal("remote", DtScriptZyrObject(remoteCarrier()));
    run("job = zyr:getEmbarkationSlots(remote)");
    int const oldId = idOf(job());
    // The restored job sends a new request with another id, so the answer to the old id must leave
    // it waiting.
    checkpoint();
    step(2);
    respond(oldId, "stale");
    EXPECT_EQ(number("status(job)"), 0);

    // The name holds a separator, what looks like an escape and a null character. The explicit
    // length of 8 keeps the part after the null.
    DtString const name = std::string("a;b%3B\0c", 8);
    respond(idOf(job()), name);
    checkpoint();
    EXPECT_EQ(luabind::object_cast<DtString>(value("job:getObject()[1].slot_name")), name);
}

TEST_F(EmbarkationJob, CanBePolledSavedAndDestroyedWhileResponsesArrive)
{
    DtZyrObject& remote = remoteCarrier();
    std::atomic<int> wanted = 0;
    // Declared after `wanted`, the thread is stopped and joined before that variable goes, also
    // when the test ends early.
    std::jthread const network([&](std::stop_token const& stop) {
        for (; !stop.stop_requested(); std::this_thread::yield())
            respond(wanted.load(std::memory_order_relaxed), "a name too long to fit into the string itself");
    });
    for (int round = 0; round < 50; ++round) {
        boost::shared_ptr<DtLuaAsyncJob> const query =
            DtLuaEmbarkationSlotQueryJob::Make(&sim(), ownship().reference(), remote.reference());
        wanted.store(idOf(*query), std::memory_order_relaxed);
        setGlobal("job", query);
        // No step is taken here: the answer arrives from the other thread while the script polls.
        // The script then drops its reference, and `query` keeps the job alive for the last check.
        run("repeat until status(job) == 1; assert(job:getObject()[1].slot_number == 7); job = nil; collectgarbage()");
        EXPECT_THAT(query->serialize(), HasSubstr("too long"));
    }
}

TEST_F(EmbarkationJob, MayOutliveItsScenario)
{
    {
        // This world ends with the block, while the job stays in the script of the fixture's own
        // world.
        DtBuiltInWorld other;
        setGlobal("job", boost::shared_ptr<DtLuaAsyncJob>(DtLuaEmbarkationSlotQueryJob::Make(
                             &other.simManager(), other.ownship(), other.ownship())));
    }
    EXPECT_THAT(job().serialize(), StartsWith(DtUUID::fromName("Ownship").string()));
    run("job = nil");
    EXPECT_EQ(liveJobs(), 0);
}

} // namespace
