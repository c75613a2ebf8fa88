#include "core/powerfactor/bulk_correction.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/common/numtext.h"

namespace morvid {
namespace {

std::string text2(const std::optional<long double>& v) { return v ? fixed_text(*v, 19, 2) : std::string("none"); }

TEST(NormalisePf, ClampsAsTheWindowDoes) {
  struct Case {
    long double pf1, pf2, want1, want2;
    bool set1, set2, valid;
  };
  const Case cases[] = {
      {0.5L, 0.95L, 0.5L, 0.95L, false, false, true},
      {1.2L, 0.95L, 1, 1, true, true, true},  // existing above 1, target raised to it
      {-0.3L, 0.95L, 0.01L, 0.95L, true, false, true},
      {0, 0.95L, 0, 0.95L, false, false, false},  // exactly 0 stays and stops
      {0.5L, 1.5L, 0.5L, 1, false, true, true},
      {0.95L, 0.9L, 0.95L, 0.95L, false, true, true},  // target never below existing
      {0.5L, -1, 0.5L, 0.5L, false, true, true},
      {-1, -1, 0.01L, 0.01L, true, true, true},
      {0, -1, 0, 0, false, true, false},
  };
  for (const Case& c : cases) {
    const PfNormalised n = normalise_pf(c.pf1, c.pf2);
    EXPECT_EQ(n.pf1, c.want1) << static_cast<double>(c.pf1) << " " << static_cast<double>(c.pf2);
    EXPECT_EQ(n.pf2, c.want2) << static_cast<double>(c.pf1) << " " << static_cast<double>(c.pf2);
    EXPECT_EQ(n.pf1_set, c.set1);
    EXPECT_EQ(n.pf2_set, c.set2);
    EXPECT_EQ(n.valid, c.valid);
  }
}

TEST(RequiredCorrection, WorkedValues) {
  const RequiredCorrection r = required_correction(400, 100, 0.5L, 0.95L);
  ASSERT_TRUE(r.pf.valid);
  EXPECT_FALSE(r.fault);
  EXPECT_EQ(fixed_text(*r.kvar, 19, 1), "48.6");
  EXPECT_EQ(text2(r.line_current), "52.63");
  EXPECT_EQ(text2(r.load_kva), "36.46");
  EXPECT_EQ(text2(r.load_kw), "34.64");
  // The line current after correction is a double, as the steps round it.
  EXPECT_EQ(*r.line_current, static_cast<long double>(static_cast<double>(50.0L / 0.95L)));
}

TEST(RequiredCorrection, EdgeCases) {
  // Target at the existing factor: nothing to correct.
  RequiredCorrection r = required_correction(400, 100, 0.95L, 0.9L);
  EXPECT_EQ(r.pf.pf2, 0.95L);
  EXPECT_NEAR(static_cast<double>(*r.kvar), 0, 1e-9);
  EXPECT_NEAR(static_cast<double>(*r.line_current), 100, 1e-9);
  // Target 1: the corrected current is the active current, kVA equals kW.
  r = required_correction(400, 100, 0.5L, 1);
  EXPECT_EQ(*r.line_current, 50);
  EXPECT_EQ(*r.load_kva, *r.load_kw);
  // Existing factor 0: silently nothing.
  r = required_correction(400, 100, 0, 0.95L);
  EXPECT_FALSE(r.pf.valid);
  EXPECT_FALSE(r.kvar || r.line_current || r.load_kva || r.load_kw || r.fault);
}

TEST(RequiredCorrection, UnityExistingFactorWithACurrentFinerThanADouble) {
  // 0.1 in extended precision rounds up as a double, so the active current
  // comes out a hair above the whole current; that must not fail.
  const long double I = 0.1L;
  ASSERT_GT(static_cast<long double>(static_cast<double>(I)), I);
  const RequiredCorrection r = required_correction(400, I, 1, 1);
  EXPECT_FALSE(r.fault);
  EXPECT_EQ(*r.kvar, 0);
}

TEST(RequiredCorrection, AnOverflowKeepsTheResultsBeforeIt) {
  // Nothing to correct, so the kVAR is 0 whatever the voltage, but the
  // corrected load at an absurd voltage overflows.
  RequiredCorrection r = required_correction(1e4931L, 100, 0.95L, 0.95L);
  ASSERT_TRUE(r.fault);
  EXPECT_EQ(r.fault->kind(), FloatError::Kind::Overflow);
  ASSERT_TRUE(r.kvar && r.line_current);
  EXPECT_EQ(*r.kvar, 0);
  EXPECT_FALSE(r.load_kva || r.load_kw);
  // A current beyond a double fails before any result.
  r = required_correction(400, 1e400L, 0.5L, 0.95L);
  ASSERT_TRUE(r.fault);
  EXPECT_FALSE(r.kvar || r.line_current);
}

BulkCorrectionInputs worked(long double C) {
  BulkCorrectionInputs in;
  in.V = 400;
  in.I = 100;
  in.pf1 = 0.5L;
  in.pf2 = 0.95L;
  in.capacitor_kvar = C;
  in.annual_cost_kva = 10;
  in.installation_cost_kva = 30;
  return in;
}

TEST(CorrectedSupply, WorkedValues) {
  CorrectedSupply r = corrected_supply(worked(40));
  ASSERT_FALSE(r.fault);
  EXPECT_FALSE(*r.leading);
  EXPECT_EQ(text2(r.power_factor), "0.87");
  EXPECT_EQ(text2(r.line_current), "57.74");
  EXPECT_EQ(text2(r.load_kva), "40.00");
  EXPECT_EQ(text2(r.annual_saving), "292.82");
  EXPECT_EQ(text2(r.payback), "4.10");

  // Over-corrected: the same power factor, but leading.
  const CorrectedSupply over = corrected_supply(worked(80));
  EXPECT_TRUE(*over.leading);
  EXPECT_EQ(text2(over.power_factor), "0.87");
  EXPECT_NEAR(static_cast<double>(*over.power_factor), static_cast<double>(*r.power_factor), 1e-12);

  // The penalty cost adds to the saving.
  BulkCorrectionInputs in = worked(40);
  in.penalty_cost_kva = 5;
  r = corrected_supply(in);
  EXPECT_EQ(text2(r.annual_saving), "439.23");
}

TEST(CorrectedSupply, NoSavingGivesNoPayback) {
  CorrectedSupply r = corrected_supply(worked(0));              // no capacitor
  EXPECT_NEAR(static_cast<double>(*r.annual_saving), 0, 1e-9);  // rounding of the currents
  EXPECT_EQ(*r.payback, 0);
  EXPECT_EQ(text2(r.line_current), "100.00");
  BulkCorrectionInputs in = worked(40);
  in.annual_cost_kva = 0;
  r = corrected_supply(in);
  EXPECT_EQ(*r.payback, 0);
  r = corrected_supply(worked(200));  // so large that the line current rises
  EXPECT_LT(*r.annual_saving, 0);
  EXPECT_EQ(*r.payback, 0);
}

TEST(CorrectedSupply, FaultsKeepTheResultsBeforeTheFailingStep) {
  // Line voltage 0: the capacitor current divides by zero before any result.
  BulkCorrectionInputs in = worked(40);
  in.V = 0;
  CorrectedSupply r = corrected_supply(in);
  ASSERT_TRUE(r.fault);
  EXPECT_EQ(r.fault->kind(), FloatError::Kind::DivideByZero);
  EXPECT_FALSE(r.leading || r.line_current || r.power_factor);

  // No current and no capacitor: the corrected power factor is 0 / 0, after
  // the colour and the line current.
  in = worked(0);
  in.I = 0;
  r = corrected_supply(in);
  ASSERT_TRUE(r.fault);
  EXPECT_EQ(r.fault->kind(), FloatError::Kind::Invalid);
  ASSERT_TRUE(r.leading && r.line_current);
  EXPECT_FALSE(*r.leading);
  EXPECT_EQ(*r.line_current, 0);
  EXPECT_FALSE(r.power_factor || r.load_kva || r.annual_saving || r.payback);

  // Existing factor 0: nothing at all, and no fault.
  in = worked(40);
  in.pf1 = 0;
  in.V = 0;
  r = corrected_supply(in);
  EXPECT_FALSE(r.pf.valid);
  EXPECT_FALSE(r.fault || r.leading || r.line_current);
}

}  // namespace
}  // namespace morvid
