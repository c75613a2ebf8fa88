#include "core/powerfactor/bulk_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/tempdir.h"

namespace morvid {
namespace {

TEST(BulkCorrectionModel, AnalysesTheCapacitorOnlyWhenOneIsGiven) {
  BulkCorrectionModel model;
  model.inputs.V = 400;
  model.inputs.I = 100;
  model.inputs.pf1 = 0.5L;
  model.inputs.pf2 = 0.95L;
  const BulkCorrectionResult without = model.analyse();
  ASSERT_TRUE(without.required.kvar);
  EXPECT_NEAR(static_cast<double>(*without.required.kvar), 48.6, 0.05);
  EXPECT_FALSE(without.with_capacitor);

  model.inputs.capacitor_kvar = 40;
  const BulkCorrectionResult with = model.analyse();
  ASSERT_TRUE(with.with_capacitor);
  EXPECT_NEAR(static_cast<double>(*with.with_capacitor->line_current), 57.74, 0.005);

  // An existing power factor of 0 calculates nothing, the capacitor included.
  model.inputs.pf1 = 0;
  EXPECT_FALSE(model.analyse().with_capacitor);
}

TEST(BulkCorrectionModel, RemembersTheSupplyButNotTheCapacitor) {
  testing::TempDir dir;
  const IniFile ini(dir.file("MORVID.INI"));
  BulkCorrectionModel saved;
  saved.inputs.V = 690;
  saved.inputs.I = 250;
  saved.inputs.pf1 = 0.7L;
  saved.inputs.pf2 = 0.9L;
  saved.inputs.capacitor_kvar = 55;
  saved.inputs.annual_cost_kva = 12;
  saved.save(ini);

  BulkCorrectionModel loaded;
  loaded.inputs.capacitor_kvar = 3;
  std::vector<std::string> problems;
  loaded.load(ini, problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(loaded.inputs.V, 690);
  EXPECT_EQ(loaded.inputs.I, 250);
  EXPECT_EQ(loaded.inputs.pf1, 0.7L);
  EXPECT_EQ(loaded.inputs.pf2, 0.9L);
  EXPECT_EQ(loaded.inputs.annual_cost_kva, 12);
  // What the user has typed for the capacitor stays.
  EXPECT_EQ(loaded.inputs.capacitor_kvar, 3);
}

}  // namespace
}  // namespace morvid
