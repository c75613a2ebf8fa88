/*
 * Runs the bulk power-factor correction window and keeps its fields and a model in step.
 * makeControls lays out the supply and cost inputs and two result columns: one for the target
 * power factor, one for the capacitor used. It then sets help sections and tab order, and wires
 * the handlers. bindToModel copies each input edit into model_.inputs, and the two typeable
 * results into model_.shown. CalculatePF and CalculateCorrectedPF ask the model for results, write
 * back those it reached, hide the rest and rethrow its fault. capacitorResultsHidden_ remembers a
 * hidden capacitor column, so finishing a supply edit recalculates it too.
 */
#include "gui/powerfactor/bulk_power_factor.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "core/powerfactor/bulk_report_page.h"
#include "gui/common/accessibility.h"
#include "gui/common/connect.h"
#include "gui/common/events.h"
#include "gui/common/guard.h"
#include "gui/common/help.h"
#include "gui/common/help_topics.h"
#include "gui/common/number_edit.h"
#include "gui/common/publisher.h"
#include "gui/common/report.h"
#include "gui/common/report_commands.h"
#include "gui/common/rows.h"
#include "gui/common/services.h"
#include "gui/common/settings_file.h"
#include "gui/common/widgets.h"

namespace morvid {

TBulkPowerFactor::TBulkPowerFactor(QWidget* parent) : TFormBase(parent) {
  setObjectName(QStringLiteral("BulkPowerFactor"));
  setWindowTitle(QStringLiteral(" Bulk Power Factor Correction"));
  setClientSize(606, 352);

  // The widgets are made through the callback handed to buildControls, not directly in the
  // constructor.
  buildControls([this] { makeControls(); });
}

void TBulkPowerFactor::makeControls() {
  QWidget* c = client();
  // A caption, the field and its unit, which stands after the field, or
  // before it for the money fields.
  const auto columns = [](int x, bool unitBefore) {
    // With x = 6 and the unit after: the caption spans 6–148, the field 166–242 and the unit
    // starts at 248, 36 wide. With the unit before, the unit sits at 154, 10 wide, just left of
    // the field.
    return RowColumns{.captionX = x,
                      .captionWidth = 142,
                      .fieldX = x + 160,
                      .fieldWidth = 76,
                      .unitX = unitBefore ? x + 148 : x + 242,
                      .unitWidth = unitBefore ? 10 : 36};
  };
  // The panel rows use panel-relative positions, so inPanel serves both panels. left and right are
  // relative to the client area.
  const RowColumns inPanel = columns(6, false);
  const RowColumns inPanelMoney = columns(6, true);
  const RowColumns left = columns(14, false);
  const RowColumns right = columns(308, false);
  const RowColumns rightMoney = columns(308, true);
  const QString dollar = QStringLiteral("$");

  // clang-format off
  QFrame* supply = makePanel(c, QStringLiteral("Panel1"), QRect(8, 8, 280, 132), QFrame::Sunken);
  SuppVolt = addFieldRow(supply, inPanel, 10, {.caption = {"Label1", QStringLiteral("Line Voltage")},
      .name = "SuppVolt", .value = 400, .decimals = 2, .unit = {"Label2", QStringLiteral("VAC")}}).field;
  SuppCurrent = addFieldRow(supply, inPanel, 40, {.caption = {"Label3", QStringLiteral("Line Current")},
      .name = "SuppCurrent", .value = 100, .decimals = 2, .unit = {"Label4", QStringLiteral("Amp")}}).field;
  InitPwrFact = addFieldRow(supply, inPanel, 70, {.caption = {"Label5", QStringLiteral("Existing Power Factor")},
      .name = "InitPwrFact", .value = 0.5L, .decimals = 2}).field;
  TargPwrFact = addFieldRow(supply, inPanel, 100, {.caption = {"Label6", QStringLiteral("Target Power factor")},
      .name = "TargPwrFact", .value = 0.95L, .decimals = 2}).field;
  // clang-format on

  QFrame* rule = new QFrame(c);
  rule->setObjectName(QStringLiteral("Bevel1"));
  rule->setFrameShape(QFrame::VLine);
  rule->setFrameShadow(QFrame::Sunken);
  rule->setGeometry(297, 8, 2, 296);

  // clang-format off
  QFrame* costs = makePanel(c, QStringLiteral("Panel2"), QRect(302, 8, 296, 132), QFrame::Sunken);
  Cap_Used = addFieldRow(costs, inPanel, 10, {.caption = {"Label7", QStringLiteral("Capacitor Used")},
      .name = "Cap_Used", .value = 0, .decimals = 1, .unit = {"Label8", QStringLiteral("KVAR")}}).field;
  // The money fields use the unit-before layout, so the dollar sign precedes the number.
  AnnCostKVA = addFieldRow(costs, inPanelMoney, 40, {.caption = {"Label9", QStringLiteral("Annual Cost / KVA")},
      .name = "AnnCostKVA", .value = 0, .decimals = 2, .unit = {"Label10", dollar}}).field;
  PenCostKVA = addFieldRow(costs, inPanelMoney, 70, {.caption = {"Label11", QStringLiteral("Penalty Cost / KVA")},
      .name = "PenCostKVA", .value = 0, .decimals = 2, .unit = {"Label12", dollar}}).field;
  InsCostKVA = addFieldRow(costs, inPanelMoney, 100, {.caption = {"Label13", QStringLiteral("Installation Cost / KVA")},
      .name = "InsCostKVA", .value = 0, .decimals = 2, .unit = {"Label14", dollar}}).field;
  // clang-format on
  // The penalty cost is kept in the settings file only; the user neither
  // sees nor edits it, but it counts in the saving.
  PenCostKVA->setVisible(false);

  // clang-format off
  PFCorrection = addFieldRow(c, left, 152, {.caption = {"Label15", QStringLiteral("Correction Required ")},
      .name = "PFCorrection", .value = 48.6L, .decimals = 1, .unit = {"Label16", QStringLiteral("KVAR")}}).field;
  CorrCurrent = addFieldRow(c, left, 182, {.caption = {"Label17", QStringLiteral("Corrected Line Current")},
      .name = "CorrCurrent", .value = 52.63L, .decimals = 2, .unit = {"Label18", QStringLiteral("Amp")}}).field;
  CorrLoad = addFieldRow(c, left, 212, {.caption = {"Label19", QStringLiteral("Corrected Load")},
      .name = "CorrLoad", .value = 36.46L, .decimals = 2, .unit = {"Label20", QStringLiteral("KVA")}}).field;
  LoadPwr = addFieldRow(c, left, 242, {.caption = {"Label21", QStringLiteral("Load Power")},
      .name = "LoadPwr", .value = 34.64L, .decimals = 2, .unit = {"Label22", QStringLiteral("kW")}}).field;
  CorrPF = addFieldRow(c, right, 152, {.caption = {"Label23", QStringLiteral("Corrected Power Factor")},
      .name = "CorrPF", .value = 0, .decimals = 2}).field;
  CorrLineAmp = addFieldRow(c, right, 182, {.caption = {"Label24", QStringLiteral("Corrected Line Current")},
      .name = "CorrLineAmp", .value = 0, .decimals = 2, .unit = {"Label25", QStringLiteral("Amp")}}).field;
  capacitorCorrectedLoad = addFieldRow(c, right, 212, {.caption = {"Label26", QStringLiteral("Corrected Load")},
      .name = "CorrLoad1", .value = 0, .decimals = 2, .unit = {"Label27", QStringLiteral("KVA")}}).field;
  AnnSaving = addFieldRow(c, rightMoney, 242, {.caption = {"Label28", QStringLiteral("Annual Savings")},
      .name = "AnnSaving", .value = 0, .decimals = 2, .unit = {"Label29", dollar}}).field;
  PayBack = addFieldRow(c, right, 272, {.caption = {"Label30", QStringLiteral("Pay Back Period")},
      .name = "PayBack", .value = 0, .decimals = 2, .unit = {"Label31", QStringLiteral("Years")}}).field;
  // clang-format on
  // The corrected load and the load power are not read-only, but take the
  // focus only on a click; the other results are read-only.
  for (TNumberEdit* f : {PFCorrection, CorrCurrent, CorrPF, CorrLineAmp, capacitorCorrectedLoad, AnnSaving, PayBack})
    makeResultField(f);
  for (TNumberEdit* f : {CorrLoad, LoadPwr}) f->setFocusPolicy(Qt::ClickFocus);
  // Two columns of results share their captions; a screen reader, which
  // does not see the columns, hears which case each belongs to.
  setAccessibleCaption(PFCorrection, QStringLiteral("Correction Required (KVAR)"));
  setAccessibleCaption(CorrCurrent, QStringLiteral("Corrected Line Current at the target power factor (Amp)"));
  setAccessibleCaption(CorrLoad, QStringLiteral("Corrected Load at the target power factor (KVA)"));
  setAccessibleCaption(LoadPwr, QStringLiteral("Load Power at the target power factor (kW)"));
  setAccessibleCaption(CorrPF, QStringLiteral("Corrected Power Factor with the capacitor used"));
  setAccessibleCaption(CorrLineAmp, QStringLiteral("Corrected Line Current with the capacitor used (Amp)"));
  setAccessibleCaption(capacitorCorrectedLoad, QStringLiteral("Corrected Load with the capacitor used (KVA)"));
  // The pay-back period starts hidden. CalculateCorrectedPF shows it only when the payback is
  // positive.
  PayBack->setVisible(false);

  Print = makeButton(c, QStringLiteral("Print"), QStringLiteral("Print"), QRect(404, 316, 90, 28));
  exitButton = makeButton(c, QStringLiteral("Button1"), QStringLiteral("&Exit"), QRect(508, 316, 90, 28));

  setHelpContext(this, help_topic::kBulkCorrection);
  const QList<std::pair<QList<QWidget*>, QString>> sections = {
      {{SuppVolt, SuppCurrent}, QStringLiteral("supply")},
      {{InitPwrFact, TargPwrFact}, QStringLiteral("power-factors")},
      {{PFCorrection, CorrCurrent, CorrLoad, LoadPwr}, QStringLiteral("required")},
      {{Cap_Used, CorrPF, CorrLineAmp, capacitorCorrectedLoad}, QStringLiteral("capacitor")},
      {{AnnCostKVA, PenCostKVA, InsCostKVA, AnnSaving, PayBack}, QStringLiteral("savings")},
      {{Print}, QStringLiteral("report")}};
  // Every listed control gets its section's name. The exit button is in no section.
  for (const auto& [controls, section] : sections)
    for (QWidget* control : controls) setHelpSection(control, section);

  const QList<QWidget*> tabOrder = {SuppVolt,   SuppCurrent, InitPwrFact, TargPwrFact, Cap_Used,
                                    AnnCostKVA, PenCostKVA,  InsCostKVA,  Print,       exitButton};
  // The pairs are chained: each control's successor is the next in the list. The hidden PenCostKVA
  // stays in the chain, but Qt gives no focus to hidden widgets. The result fields are not
  // chained.
  for (qsizetype i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

  // First, so the model has each edit before any handler of it runs.
  bindToModel();
  // Only a key release in a supply or power-factor field recalculates the required correction.
  for (TNumberEdit* f : {SuppVolt, SuppCurrent, InitPwrFact, TargPwrFact})
    connectGuarded(f, &TNumberEdit::keyReleased, this, &TBulkPowerFactor::SuppVoltKeyUp);
  // Cap_Used recalculates both on a change and on a key release. The three cost fields recalculate
  // only on a key release.
  connectGuarded(Cap_Used, &TNumberEdit::changed, this, &TBulkPowerFactor::Cap_UsedChange);
  for (TNumberEdit* f : {Cap_Used, AnnCostKVA, PenCostKVA, InsCostKVA})
    connectGuarded(f, &TNumberEdit::keyReleased, this, &TBulkPowerFactor::Cap_UsedKeyUp);
  connectGuarded(exitButton, &QPushButton::clicked, this, &TBulkPowerFactor::Button1Click);
  connectGuarded(Print, &QPushButton::clicked, this, &TBulkPowerFactor::PrintClick);
  // The page is made by the callback each time a report command runs, so it reflects the model at
  // that moment.
  addReportCommands(
      Print, ReportSource{.title = QString::fromUtf8(kBulkPfReportTitle), .page = [this] { return reportPage(); }});
}

namespace {

// The normalised power factors go back into their fields; later steps read
// the full values back from there.
void writePowerFactors(const PfNormalised& pf, TNumberEdit* existing, TNumberEdit* target) {
  // Only the factors the model marks as set are written, so an unset one leaves its field as
  // typed.
  if (pf.pf1_set) existing->setValue(pf.pf1);
  if (pf.pf2_set) target->setValue(pf.pf2);
}

// Hides each field whose result is missing.
void hideMissing(std::initializer_list<std::pair<TNumberEdit*, const std::optional<long double>&>> results) {
  // Hides a field only; it never shows one, and leaves fields with a value as they were.
  for (const auto& [field, result] : results)
    if (!result) field->setVisible(false);
}

}  // namespace

// Pointer-to-member tables pair each field with its place in the model, so one loop covers all
// eight inputs.
void TBulkPowerFactor::bindToModel() {
  // Every edit goes into the model as it is made, by typing or from code;
  // the calculations and the report read the model alone.
  const std::pair<TNumberEdit*, long double BulkCorrectionInputs::*> inputs[] = {
      {SuppVolt, &BulkCorrectionInputs::V},
      {SuppCurrent, &BulkCorrectionInputs::I},
      {InitPwrFact, &BulkCorrectionInputs::pf1},
      {TargPwrFact, &BulkCorrectionInputs::pf2},
      {Cap_Used, &BulkCorrectionInputs::capacitor_kvar},
      {AnnCostKVA, &BulkCorrectionInputs::annual_cost_kva},
      {PenCostKVA, &BulkCorrectionInputs::penalty_cost_kva},
      {InsCostKVA, &BulkCorrectionInputs::installation_cost_kva}};
  for (const auto& [field, input] : inputs) {
    // Copied once first, so the model holds the designed values before any edit is made.
    model_.inputs.*input = field->value();
    // The field and member pointer are captured by value, so each connection keeps its own pair
    // after the loop ends.
    connect(field, &TNumberEdit::changed, this, [this, field, input] { model_.inputs.*input = field->value(); });
  }
  // The results start as the window is designed; two of them take typing
  // too, and the report prints what they hold.
  using R = BulkShownResults;
  const std::pair<TNumberEdit*, long double R::*> results[] = {{PFCorrection, &R::correction_kvar},
                                                               {CorrCurrent, &R::corrected_current},
                                                               {CorrLoad, &R::corrected_load_kva},
                                                               {LoadPwr, &R::load_kw},
                                                               {CorrPF, &R::capacitor_pf},
                                                               {CorrLineAmp, &R::capacitor_line_current},
                                                               {capacitorCorrectedLoad, &R::capacitor_load_kva},
                                                               {AnnSaving, &R::annual_saving},
                                                               {PayBack, &R::payback}};
  // All nine results are copied once. Afterwards only the two typeable ones follow typing. The
  // calculations leave their values in model_.shown, and the methods below copy them from there
  // into the fields.
  for (const auto& [field, result] : results) model_.shown.*result = field->value();
  for (TNumberEdit* typed : {CorrLoad, LoadPwr}) {
    // Picks the result member by which of the two fields this is.
    long double R::*const result = typed == CorrLoad ? &R::corrected_load_kva : &R::load_kw;
    connect(typed, &TNumberEdit::changed, this, [this, typed, result] { model_.shown.*result = typed->value(); });
  }
}

// Writes the model's inputs to their fields. Cap_Used is not among them and keeps whatever it
// holds.
void TBulkPowerFactor::showInputs() {
  const BulkCorrectionInputs& in = model_.inputs;
  InitPwrFact->setValue(in.pf1);
  TargPwrFact->setValue(in.pf2);
  SuppVolt->setValue(in.V);
  SuppCurrent->setValue(in.I);
  AnnCostKVA->setValue(in.annual_cost_kva);
  PenCostKVA->setValue(in.penalty_cost_kva);
  InsCostKVA->setValue(in.installation_cost_kva);
}

// The steps run in order: write the normalised factors, write each result the model reached, then
// handle a fault. On a fault the unreached fields are hidden and the fault is rethrown before
// anything is made visible. With invalid factors and no fault, the fields keep their current
// visibility.
void TBulkPowerFactor::CalculatePF() {
  const RequiredCorrection r = model_.show_required();
  const BulkShownResults& shown = model_.shown;
  writePowerFactors(r.pf, InitPwrFact, TargPwrFact);
  if (r.kvar) PFCorrection->setValue(shown.correction_kvar);
  if (r.line_current) CorrCurrent->setValue(shown.corrected_current);
  if (r.load_kva) CorrLoad->setValue(shown.corrected_load_kva);
  if (r.load_kw) LoadPwr->setValue(shown.load_kw);
  if (r.fault) {
    // A result the failed calculation did not reach would belong to other
    // inputs than those shown.
    hideMissing({{PFCorrection, r.kvar}, {CorrCurrent, r.line_current}, {CorrLoad, r.load_kva}, {LoadPwr, r.load_kw}});
    throw *r.fault;
  }
  if (!r.pf.valid) return;
  // Reached only without a fault and with valid factors. All four required-correction fields show
  // again, even if typing hid them.
  for (TNumberEdit* f : {PFCorrection, CorrCurrent, CorrLoad, LoadPwr}) f->setVisible(true);
}

// Works like CalculatePF for the capacitor column, adding the savings and pay-back fields.
void TBulkPowerFactor::CalculateCorrectedPF() {
  const CorrectedSupply r = model_.show_with_capacitor();
  const BulkShownResults& shown = model_.shown;
  writePowerFactors(r.pf, InitPwrFact, TargPwrFact);
  // Over-correction shows the same power factor as the equal
  // under-correction; only the red background tells them apart.
  if (r.leading) setFieldBackground(CorrPF, *r.leading);
  if (r.line_current) CorrLineAmp->setValue(shown.capacitor_line_current);
  if (r.power_factor) CorrPF->setValue(shown.capacitor_pf);
  if (r.load_kva) capacitorCorrectedLoad->setValue(shown.capacitor_load_kva);
  // The three capacitor fields become visible together, and only when the corrected load was
  // reached.
  if (r.load_kva)
    for (TNumberEdit* f : {CorrLineAmp, capacitorCorrectedLoad, CorrPF}) f->setVisible(true);
  if (r.annual_saving) {
    AnnSaving->setValue(shown.annual_saving);
    AnnSaving->setVisible(true);
  }
  if (r.payback) {
    PayBack->setValue(shown.payback);
    // A payback of zero or less keeps the field hidden while its value is still written.
    PayBack->setVisible(shown.payback > 0);
  }
  if (r.fault) {
    hideMissing({{CorrLineAmp, r.line_current},
                 {CorrPF, r.power_factor},
                 {capacitorCorrectedLoad, r.load_kva},
                 {AnnSaving, r.annual_saving},
                 {PayBack, r.payback}});
    // Set so that the next Enter or Tab in a supply field also reruns this calculation.
    capacitorResultsHidden_ = true;
    throw *r.fault;
  }
  // Cleared only when the corrected load was reached. Without a fault and without that load, the
  // flag stays as it was.
  if (r.load_kva) capacitorResultsHidden_ = false;
}

void TBulkPowerFactor::prepareFromMenu() {
  // Runs CalculatePF inside guard, so a fault it throws is handled there rather than passing out
  // of the window's opening.
  guard([this] { CalculatePF(); });
}

// Enter or Tab recalculates. Any other key hides the required results; typing a digit in SuppVolt,
// for example, hides the four fields until Enter or Tab.
void TBulkPowerFactor::SuppVoltKeyUp(int key) {
  if (key == kKeyEnter || key == kKeyTab) {
    CalculatePF();
    // The capacitor column is redone only when a fault hid it earlier.
    if (capacitorResultsHidden_) CalculateCorrectedPF();
    return;
  }
  // The required correction no longer matches the inputs being typed.
  for (TNumberEdit* f : {PFCorrection, CorrCurrent, CorrLoad, LoadPwr}) f->setVisible(false);
}

void TBulkPowerFactor::Cap_UsedChange() { CalculateCorrectedPF(); }

// The key is ignored: any release in Cap_Used or a cost field recalculates.
void TBulkPowerFactor::Cap_UsedKeyUp(int) { CalculateCorrectedPF(); }

void TBulkPowerFactor::Button1Click() { close(); }

void TBulkPowerFactor::LoadDefaultValues() {
  std::vector<std::string> problems;
  // load collects every problem instead of stopping at the first one.
  model_.load(settingsFile(), problems);
  if (!problems.empty()) {
    QStringList lines;
    for (const std::string& p : problems) lines << QString::fromStdString(p);
    // All problems appear in one error box, one per line. The inputs are shown whether or not
    // there were problems.
    services().errorBox(lines.join(QLatin1Char('\n')));
  }
  showInputs();
}

void TBulkPowerFactor::SaveDefaultValues() { model_.save(settingsFile()); }

void TBulkPowerFactor::PrintClick() { printReport(QString::fromUtf8(kBulkPfReportTitle), reportPage()); }

// Built from the model alone, not from the fields. The penalty cost is not among the printed
// values.
ReportPageMaker TBulkPowerFactor::reportPage() {
  const BulkCorrectionInputs& in = model_.inputs;
  const BulkShownResults& shown = model_.shown;
  BulkPfReportValues v;
  v.line_voltage = in.V;
  v.line_current = in.I;
  v.init_pf = in.pf1;
  v.target_pf = in.pf2;
  // The results as last shown, hidden or not.
  v.correction_kvar = shown.correction_kvar;
  v.corr_current = shown.corrected_current;
  v.corr_load = shown.corrected_load_kva;
  // The capacitor rating is an input, not a result.
  v.capacitor_kvar = in.capacitor_kvar;
  v.corr_pf = shown.capacitor_pf;
  v.corr_line_amp = shown.capacitor_line_current;
  v.corr_load1 = shown.capacitor_load_kva;
  v.annual_cost = in.annual_cost_kva;
  v.installation_cost = in.installation_cost_kva;
  v.annual_saving = shown.annual_saving;
  v.payback = shown.payback;
  // Everything is worked out before the printer is involved, so a fault
  // leaves no half-printed page.
  return [lines = bulk_pf_report_lines(v), footer = publisherWebAddress().toStdString()](const PageSize& page,
                                                                                         const TextMeasure& measure) {
    // lines and footer are captured by value, so a page maker made earlier does not change when
    // the model does later.
    return bulk_pf_report_page(lines, footer, page, measure);
  };
}

}  // namespace morvid
