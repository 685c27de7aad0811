// Linked into the test build of quorvane-cli only (quorvane-cli-faults): the fault plan given in
// QV_FAULT_PLAN (FaultPlan::parse) is in force for the whole run, so a test can fill the disk or
// hold the run at a barrier in a child process.

#include "support/fault_plan.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct PlanFromEnvironment {
    std::unique_ptr<qv::test::FaultPlan> plan;

    PlanFromEnvironment() {
        const char* text = std::getenv("QV_FAULT_PLAN");
        if (!text)
            return;
        auto faults = qv::test::FaultPlan::parse(text);
        if (!faults) {
            std::fprintf(stderr, "QV_FAULT_PLAN is not a fault plan: %s\n", text);
            std::_Exit(125);
        }
        plan = std::make_unique<qv::test::FaultPlan>(std::move(*faults));
    }
};

const PlanFromEnvironment g_plan;

} // namespace
