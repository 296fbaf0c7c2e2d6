// The marine worker: polls for a waiting bay while on duty, walks there,
// lets the bay oil, walks home and pays into the maintenance pile.
#include "maintenance_fixture.h"

namespace {

using namespace maintenance_testing;

class MarineWorkerTest : public MaintenanceFixture {
protected:
    bool Home(const WorkerMaintenanceController* w) const { return IsIn(w, w->WorkerStandingState); }
    bool AtWork(const WorkerMaintenanceController* w) const { return IsIn(w, w->WaitState); }
    // Covers the way to the bay only; the way home is `WorkerMoveToWaitState`.
    bool Walking(const WorkerMaintenanceController* w) const { return IsIn(w, w->WorkerMoveToVehicleState); }
};

TEST_F(MarineWorkerTest, OnDutyItOilsTheFirstWaitingBayAndDeliversThePayAtHome)
{
    Build(2);
    WorkerMaintenanceController* worker = MakeWorker();
    worker->StartWorker(nullptr);
    // One polling interval plus half a second of slack.
    ASSERT_TRUE(RunUntil([&] { return Walking(worker); }, 1.5f)) << "polls once a second";
    EXPECT_EQ(worker->targetMarine.get(), bays[0]);
    ASSERT_TRUE(RunUntil([&] { return AtWork(worker); }, 10.0f));
    EXPECT_EQ(bays[0]->phase(), Phase::WorkerOiling);
    EXPECT_FALSE(manager->IsListed(*bays[0]));
    // A bay leaves the list when its oiling starts, so the next worker is sent to bay 1.
    EXPECT_EQ(manager->GetTarget(), bays[1]);
    ASSERT_TRUE(RunUntil([&] { return IsIn(worker, worker->WorkerMoveToWaitState); }, 4.0f));
    // The pay is taken up as the oiling ends, in the same step that sends the worker home.
    EXPECT_EQ(worker->currentMoney, bays[0]->moneyAmount);
    EXPECT_EQ(bays[0]->phase(), Phase::Departing);
    // A batch has at least 2 vehicles and the oiled one is already counted off.
    EXPECT_GE(bays[0]->vehicleCount, 1) << "worker oilings have no first-time batch";
    EXPECT_FALSE(engine.Get<engine::Prefs>().HasKey(MaintenanceVehicleController::kFirstTimeKey));
    EXPECT_EQ(pile->paidOut(), 0) << "carried until home";
    ASSERT_TRUE(RunUntil([&] { return Home(worker); }, 10.0f));
    // Delivery starts on reaching home; the second lets the pay-out lay its bills.
    Run(1.0f);
    EXPECT_EQ(pile->paidOut(), 3);
    EXPECT_EQ(worker->currentMoney, 0);
    EXPECT_EQ(coins, 0) << "no coins to the player";
    EXPECT_NEAR(glm::distance(worker->transform().position(), kWorkerHome), 0.0f, 0.2f);
}

TEST_F(MarineWorkerTest, ABayOutOfReachIsPassedOverAndTheNextOneOiled)
{
    Build(2);
    // Moved after `Build`, so the bay is already first in the list and the worker really has to
    // pass it over.
    bays[0]->transform().SetPosition({0.0f, 0.0f, 45.0f});  // off the floor
    WorkerMaintenanceController* worker = MakeWorker();
    worker->StartWorker(nullptr);
    ASSERT_TRUE(RunUntil([&] { return Walking(worker); }, 1.5f));
    EXPECT_EQ(worker->targetMarine.get(), bays[1]);
    ASSERT_TRUE(RunUntil([&] { return bays[1]->oilings() == 1 && Home(worker); }, 20.0f));
    EXPECT_EQ(bays[0]->phase(), Phase::WaitingForOil);
    // Passing a bay over does not strike it off, so it is the head of the list again once bay 1
    // has been oiled.
    EXPECT_EQ(manager->GetTarget(), bays[0]) << "still listed for whoever can reach it";
}

TEST_F(MarineWorkerTest, OffDutyItStaysHome)
{
    Build();
    WorkerMaintenanceController* worker = MakeWorker();
    // Room for several polls; a worker that polled while off duty would have left by now.
    Run(3.0f);
    EXPECT_TRUE(Home(worker));
    EXPECT_TRUE(bays[0]->IsWaiting());
}

TEST_F(MarineWorkerTest, ABayThePlayerIsOilingSendsTheArrivingWorkerHome)
{
    Build();
    WorkerMaintenanceController* worker = MakeWorker();
    worker->StartWorker(nullptr);
    ASSERT_TRUE(RunUntil([&] { return Walking(worker); }, 1.5f));
    // The player takes the bay while the worker is still on its way, so the worker finds it busy
    // on arrival.
    StepIn(bays[0]);
    ASSERT_TRUE(RunUntil([&] { return !Walking(worker); }, 10.0f));
    EXPECT_TRUE(IsIn(worker, worker->WorkerMoveToWaitState));
    // Proves that the worker arrived during the oiling and neither took it over nor stopped it.
    EXPECT_EQ(bays[0]->phase(), Phase::PlayerOiling);
    ASSERT_TRUE(RunUntil([&] { return bays[0]->phase() == Phase::Departing; }, 5.0f));
    StepOut();
    ASSERT_TRUE(FinishBatch(bays[0]));
    // One oiling only: the worker has not added a second one on top of the player's.
    EXPECT_EQ(bays[0]->oilings(), 1);
    EXPECT_EQ(bays[0]->vehicleCount, 0);
}

TEST_F(MarineWorkerTest, OfTwoWorkersSentToOneBayTheFirstOilsAndTheSecondGoesHome)
{
    Build();
    // The two walk 4 and 12 units, about one and three seconds at 4 units per second, so the order
    // of arrival is certain.
    WorkerMaintenanceController* near = MakeWorker({0, 0, -4});
    WorkerMaintenanceController* far = MakeWorker({0, 0, -12});
    near->StartWorker(nullptr);
    far->StartWorker(nullptr);
    // Both can have the same target because a bay stays listed while a worker is merely walking to
    // it.
    ASSERT_TRUE(RunUntil([&] { return Walking(near) && Walking(far); }, 1.5f));
    ASSERT_TRUE(RunUntil([&] { return AtWork(near); }, 10.0f));
    ASSERT_TRUE(RunUntil([&] { return !Walking(far); }, 10.0f));
    EXPECT_TRUE(IsIn(far, far->WorkerMoveToWaitState));
    ASSERT_TRUE(RunUntil([&] { return Home(near) && Home(far); }, 15.0f));
    EXPECT_EQ(bays[0]->oilings(), 1);
    // One pay of 3; a second delivery would make it 6.
    EXPECT_EQ(pile->paidOut(), 3);
}

TEST_F(MarineWorkerTest, AHireEndingOnTheWayPutsItHomeAndItStillOilsTheWaitingBayAndDeliversThePay)
{
    Build();
    WorkerMaintenanceController* worker = MakeWorker();
    worker->StartWorker(nullptr);
    ASSERT_TRUE(RunUntil([&] { return Walking(worker); }, 1.5f));
    Run(0.5f);
    // Stopping moves the worker back to its home point at once but leaves state and target alone,
    // so the walk begins again from there.
    worker->StopWorker();
    EXPECT_FALSE(worker->isWorking);
    EXPECT_TRUE(Walking(worker)) << "the state is kept";
    EXPECT_NEAR(glm::distance(worker->transform().position(), kWorkerHome), 0.0f, 0.2f);
    ASSERT_TRUE(RunUntil([&] { return AtWork(worker); }, 10.0f)) << "it walks on to the same bay";
    ASSERT_TRUE(RunUntil([&] { return Home(worker); }, 20.0f));
    Run(0.1f);
    EXPECT_EQ(pile->paidOut(), 3);
    // Several polling intervals, to show that the finished round was the last one.
    Run(3.0f);
    EXPECT_TRUE(Home(worker)) << "off duty, no new work";
}

TEST_F(MarineWorkerTest, ABayGoneMidOilingSendsTheWorkerHome)
{
    Build();
    WorkerMaintenanceController* worker = MakeWorker();
    worker->StartWorker(nullptr);
    ASSERT_TRUE(RunUntil([&] { return AtWork(worker); }, 10.0f));
    // The pay comes only with a finished oiling, so the worker goes home with nothing. The bay's
    // pointer is dead after this, which is why only the worker is checked.
    engine::Destroy(&bays[0]->object());
    ASSERT_TRUE(RunUntil([&] { return Home(worker); }, 10.0f));
    EXPECT_EQ(worker->currentMoney, 0);
}

TEST_F(MarineWorkerTest, WithNothingCarriedNothingIsDelivered)
{
    Build();
    WorkerMaintenanceController* worker = MakeWorker();
    // Nothing is carried yet, so this call must lay no bills. If it paid a default sum, the total
    // below would be more than 2.
    worker->MoneyPayment();
    worker->AddMoney(2);
    worker->MoneyPayment();
    Run(1.0f);
    EXPECT_EQ(pile->paidOut(), 2);
    EXPECT_EQ(worker->currentMoney, 0);
}

TEST_F(MarineWorkerTest, TheCarriedPayIsDoubledOnceWhileDoubledIncomeRuns)
{
    DoubledIncome();
    Build();
    WorkerMaintenanceController* worker = MakeWorker();
    worker->StartWorker(nullptr);
    ASSERT_TRUE(RunUntil([&] { return bays[0]->oilings() == 1 && Home(worker); }, 20.0f));
    Run(1.0f);
    // The pay of 3 is doubled on one side only. Doubling both when it is taken up and when it is
    // delivered would give 12.
    EXPECT_EQ(pile->paidOut(), 6);
}

TEST_F(MarineWorkerTest, ExposesItsStateByName)
{
    Build();
    WorkerMaintenanceController* worker = MakeWorker();
    // The exposed names are strings of their own and differ from the member names, so renaming a
    // member does not change them.
    EXPECT_EQ(worker->StaffStateName(), "WorkerMaintenanceStandingState");
    worker->StartWorker(nullptr);
    ASSERT_TRUE(RunUntil([&] { return Walking(worker); }, 1.5f));
    EXPECT_EQ(worker->StaffStateName(), "WorkerMaintenanceMoveToShipState");
    ASSERT_TRUE(RunUntil([&] { return AtWork(worker); }, 10.0f));
    EXPECT_EQ(worker->StaffStateName(), "WorkerMaintenanceWaitState");
}

}  // namespace
