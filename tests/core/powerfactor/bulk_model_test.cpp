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

// What the window shows, and the report prints, is kept in the model: the
// power factors as corrected into range, and each result until a later
// calculation reaches it again.
TEST(BulkCorrectionModel, KeepsTheResultsShownUntilACalculationReachesThemAgain) {
  BulkCorrectionModel model;
  model.inputs.V = 400;
  model.inputs.I = 100;
  model.inputs.pf1 = 0.5L;
  model.inputs.pf2 = 1.2L;  // above 1: taken as 1
  model.show_required();
  EXPECT_EQ(model.inputs.pf2, 1);
  // 400 V, 100 A at 0.5: 34.64 kW; at unity 50 A, 34.64 kVA, 60 kVAR.
  EXPECT_NEAR(static_cast<double>(model.shown.correction_kvar), 60.0, 0.005);
  EXPECT_NEAR(static_cast<double>(model.shown.corrected_current), 50.0, 0.005);
  EXPECT_NEAR(static_cast<double>(model.shown.load_kw), 34.64, 0.005);

  // A current beyond every double fails at the first step: nothing is
  // reached, and everything shown stays.
  model.inputs.I = 1e400L;
  EXPECT_TRUE(model.show_required().fault);
  EXPECT_NEAR(static_cast<double>(model.shown.correction_kvar), 60.0, 0.005);
  EXPECT_NEAR(static_cast<double>(model.shown.corrected_current), 50.0, 0.005);

  model.inputs.I = 100;
  model.inputs.capacitor_kvar = 60;
  model.show_with_capacitor();
  EXPECT_NEAR(static_cast<double>(model.shown.capacitor_pf), 1.0, 0.0005);
  EXPECT_NEAR(static_cast<double>(model.shown.capacitor_line_current), 50.0, 0.005);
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
