// KV0520: the store's table of 52 pay period dates.
#include "common/program_main.h"
#include "payroll/pay_period_maintenance.h"

int main(int argc, char** argv) {
    kv::PayPeriodMaintenance program;
    return kv::programMain(argc, argv, program);
}
