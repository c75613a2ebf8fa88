#include "gui/powerfactor/bulk_power_factor.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <vector>

#include "core/powerfactor/bulk_correction.h"
#include "core/powerfactor/bulk_defaults.h"
#include "gui/common/connect.h"
#include "gui/common/events.h"
#include "gui/common/guard.h"
#include "gui/common/number_edit.h"
#include "gui/common/publisher.h"
#include "gui/common/services.h"
#include "gui/common/settings_file.h"
#include "gui/common/widgets.h"
#include "gui/powerfactor/bulk_report.h"

namespace morvid {

TBulkPowerFactor::TBulkPowerFactor(QWidget* parent) : TFormBase(parent) {
  setObjectName(QStringLiteral("BulkPowerFactor"));
  setWindowTitle(QStringLiteral(" Bulk Power Factor Correction"));
  setClientSize(584, 352);

  QWidget* c = client();
  int labelNo = 0;
  auto label = [&](QWidget* box, const QString& text, const QRect& geometry) {
    return makeLabel(box, QStringLiteral("Label%1").arg(++labelNo), text, geometry);
  };
  // A caption, the field and its unit, which stands after the field, or
  // before it for the money fields.
  auto field = [&](QWidget* box, TNumberEdit*& f, const char* name, const QString& caption, const QString& unit,
                   bool unitBefore, long double value, int decimals, int x, int y) {
    label(box, caption, QRect(x, y + 3, 142, 16));
    f = makeNumberEdit(box, QLatin1String(name), QRect(x + 160, y, 76, 22), decimals, value);
    if (unit.isEmpty()) return;
    if (unitBefore)
      label(box, unit, QRect(x + 148, y + 3, 10, 16));
    else
      label(box, unit, QRect(x + 242, y + 3, 36, 16));
  };
  const QString none;
  const QString dollar = QStringLiteral("$");

  QFrame* supply = makePanel(c, QStringLiteral("Panel1"), QRect(8, 8, 280, 132), QFrame::Sunken);
  field(supply, SuppVolt, "SuppVolt", QStringLiteral("Line Voltage"), QStringLiteral("VAC"), false, 400, 2, 6, 10);
  field(supply, SuppCurrent, "SuppCurrent", QStringLiteral("Line Current"), QStringLiteral("Amp"), false, 100, 2, 6,
        40);
  field(supply, InitPwrFact, "InitPwrFact", QStringLiteral("Existing Power Factor"), none, false, 0.5L, 2, 6, 70);
  field(supply, TargPwrFact, "TargPwrFact", QStringLiteral("Target Power factor"), none, false, 0.95L, 2, 6, 100);

  QFrame* rule = new QFrame(c);
  rule->setObjectName(QStringLiteral("Bevel1"));
  rule->setFrameShape(QFrame::VLine);
  rule->setFrameShadow(QFrame::Sunken);
  rule->setGeometry(291, 8, 2, 296);

  QFrame* costs = makePanel(c, QStringLiteral("Panel2"), QRect(296, 8, 280, 132), QFrame::Sunken);
  field(costs, Cap_Used, "Cap_Used", QStringLiteral("Capacitor Used"), QStringLiteral("KVAR"), false, 0, 1, 6, 10);
  field(costs, AnnCostKVA, "AnnCostKVA", QStringLiteral("Annual Cost / KVA"), dollar, true, 0, 2, 6, 40);
  field(costs, PenCostKVA, "PenCostKVA", QStringLiteral("Penalty Cost / KVA"), dollar, true, 0, 2, 6, 70);
  field(costs, InsCostKVA, "InsCostKVA", QStringLiteral("Installation Cost / KVA"), dollar, true, 0, 2, 6, 100);
  // The penalty cost is kept in the settings file only; the user neither
  // sees nor edits it, but it counts in the saving.
  PenCostKVA->setVisible(false);

  auto result = [&](TNumberEdit*& f, const char* name, const QString& caption, const QString& unit, bool unitBefore,
                    long double value, int decimals, bool readOnly, int x, int y) {
    field(c, f, name, caption, unit, unitBefore, value, decimals, x, y);
    if (readOnly)
      makeResultField(f);
    else
      f->setFocusPolicy(Qt::ClickFocus);
  };
  result(PFCorrection, "PFCorrection", QStringLiteral("Correction Required "), QStringLiteral("KVAR"), false, 48.6L, 1,
         true, 14, 152);
  result(CorrCurrent, "CorrCurrent", QStringLiteral("Corrected Line Current"), QStringLiteral("Amp"), false, 52.63L, 2,
         true, 14, 182);
  result(CorrLoad, "CorrLoad", QStringLiteral("Corrected Load"), QStringLiteral("KVA"), false, 36.46L, 2, false, 14,
         212);
  result(LoadPwr, "LoadPwr", QStringLiteral("Load Power"), QStringLiteral("kW"), false, 34.64L, 2, false, 14, 242);
  result(CorrPF, "CorrPF", QStringLiteral("Corrected Power Factor"), none, false, 0, 2, true, 302, 152);
  result(CorrLineAmp, "CorrLineAmp", QStringLiteral("Corrected Line Current"), QStringLiteral("Amp"), false, 0, 2, true,
         302, 182);
  result(CorrLoad1, "CorrLoad1", QStringLiteral("Corrected Load"), QStringLiteral("KVA"), false, 0, 2, true, 302, 212);
  result(AnnSaving, "AnnSaving", QStringLiteral("Annual Savings"), dollar, true, 0, 2, true, 302, 242);
  result(PayBack, "PayBack", QStringLiteral("Pay Back Period"), QStringLiteral("Years"), false, 0, 2, true, 302, 272);
  PayBack->setVisible(false);

  Print = makeButton(c, QStringLiteral("Print"), QStringLiteral("Print"), QRect(378, 316, 90, 28));
  Button1 = makeButton(c, QStringLiteral("Button1"), QStringLiteral("&Exit"), QRect(482, 316, 90, 28));

  const QList<QWidget*> tabOrder = {SuppVolt,   SuppCurrent, InitPwrFact, TargPwrFact, Cap_Used,
                                    AnnCostKVA, PenCostKVA,  InsCostKVA,  Print,       Button1};
  for (qsizetype i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

  for (TNumberEdit* f : {SuppVolt, SuppCurrent, InitPwrFact, TargPwrFact})
    connectGuarded(f, &TNumberEdit::keyReleased, this, &TBulkPowerFactor::SuppVoltKeyUp);
  connectGuarded(Cap_Used, &TNumberEdit::changed, this, &TBulkPowerFactor::Cap_UsedChange);
  for (TNumberEdit* f : {Cap_Used, AnnCostKVA, PenCostKVA, InsCostKVA})
    connectGuarded(f, &TNumberEdit::keyReleased, this, &TBulkPowerFactor::Cap_UsedKeyUp);
  connectGuarded(Button1, &QPushButton::clicked, this, &TBulkPowerFactor::Button1Click);
  connectGuarded(Print, &QPushButton::clicked, this, &TBulkPowerFactor::PrintClick);
}

namespace {

// The normalised power factors go back into their fields; later steps read
// the full values back from there.
void writePowerFactors(const PfNormalised& pf, TNumberEdit* existing, TNumberEdit* target) {
  if (pf.pf1_set) existing->setValue(pf.pf1);
  if (pf.pf2_set) target->setValue(pf.pf2);
}

}  // namespace

void TBulkPowerFactor::CalculatePF() {
  const RequiredCorrection r =
      required_correction(SuppVolt->value(), SuppCurrent->value(), InitPwrFact->value(), TargPwrFact->value());
  writePowerFactors(r.pf, InitPwrFact, TargPwrFact);
  if (r.kvar) PFCorrection->setValue(*r.kvar);
  if (r.line_current) CorrCurrent->setValue(*r.line_current);
  if (r.load_kva) CorrLoad->setValue(*r.load_kva);
  if (r.load_kw) LoadPwr->setValue(*r.load_kw);
  if (r.fault) throw *r.fault;
  if (!r.pf.valid) return;
  for (TNumberEdit* f : {PFCorrection, CorrCurrent, CorrLoad, LoadPwr}) f->setVisible(true);
}

void TBulkPowerFactor::CalculateCorrectedPF() {
  CorrectedSupplyInput in;
  in.V = SuppVolt->value();
  in.I = SuppCurrent->value();
  in.pf1 = InitPwrFact->value();
  in.pf2 = TargPwrFact->value();
  in.capacitor_kvar = Cap_Used->value();
  in.annual_cost_kva = AnnCostKVA->value();
  in.penalty_cost_kva = PenCostKVA->value();
  in.installation_cost_kva = InsCostKVA->value();
  const CorrectedSupply r = corrected_supply(in);
  writePowerFactors(r.pf, InitPwrFact, TargPwrFact);
  // Over-correction shows the same power factor as the equal
  // under-correction; only the red background tells them apart.
  if (r.leading) setFieldBackground(CorrPF, *r.leading);
  if (r.line_current) CorrLineAmp->setValue(*r.line_current);
  if (r.power_factor) CorrPF->setValue(*r.power_factor);
  if (r.load_kva) CorrLoad1->setValue(*r.load_kva);
  if (r.load_kva)
    for (TNumberEdit* f : {CorrLineAmp, CorrLoad1, CorrPF}) f->setVisible(true);
  if (r.annual_saving) AnnSaving->setValue(*r.annual_saving);
  if (r.payback) {
    PayBack->setValue(*r.payback);
    PayBack->setVisible(*r.payback > 0);
  }
  if (r.fault) throw *r.fault;
}

void TBulkPowerFactor::prepareFromMenu() {
  guard([this] { CalculatePF(); });
}

void TBulkPowerFactor::SuppVoltKeyUp(int key) {
  if (key == kKeyEnter || key == kKeyTab) {
    CalculatePF();
    return;
  }
  // The required correction no longer matches the inputs being typed.
  for (TNumberEdit* f : {PFCorrection, CorrCurrent, CorrLoad, LoadPwr}) f->setVisible(false);
}

void TBulkPowerFactor::Cap_UsedChange() { CalculateCorrectedPF(); }

void TBulkPowerFactor::Cap_UsedKeyUp(int) { CalculateCorrectedPF(); }

void TBulkPowerFactor::Button1Click() { close(); }

void TBulkPowerFactor::LoadDefaultValues() {
  std::vector<std::string> problems;
  const BulkPfDefaults v = load_bulk_pf_defaults(settingsFile(), problems);
  if (!problems.empty()) {
    QStringList lines;
    for (const std::string& p : problems) lines << QString::fromStdString(p);
    services().errorBox(lines.join(QLatin1Char('\n')));
  }
  InitPwrFact->setValue(v.init_pf);
  TargPwrFact->setValue(v.target_pf);
  SuppVolt->setValue(v.supply_voltage);
  SuppCurrent->setValue(v.supply_current);
  AnnCostKVA->setValue(v.annual_cost_kva);
  PenCostKVA->setValue(v.penalty_cost_kva);
  InsCostKVA->setValue(v.installation_cost_kva);
}

void TBulkPowerFactor::SaveDefaultValues() {
  BulkPfDefaults v;
  v.init_pf = InitPwrFact->value();
  v.target_pf = TargPwrFact->value();
  v.supply_voltage = SuppVolt->value();
  v.supply_current = SuppCurrent->value();
  v.annual_cost_kva = AnnCostKVA->value();
  v.penalty_cost_kva = PenCostKVA->value();
  v.installation_cost_kva = InsCostKVA->value();
  save_bulk_pf_defaults(settingsFile(), v);
}

void TBulkPowerFactor::PrintClick() {
  BulkPfReportValues v;
  v.line_voltage = SuppVolt->value();
  v.line_current = SuppCurrent->value();
  v.init_pf = InitPwrFact->value();
  v.target_pf = TargPwrFact->value();
  v.correction_kvar = PFCorrection->value();
  v.corr_current = CorrCurrent->value();
  v.corr_load = CorrLoad->value();
  v.capacitor_kvar = Cap_Used->value();
  v.corr_pf = CorrPF->value();
  v.corr_line_amp = CorrLineAmp->value();
  v.corr_load1 = CorrLoad1->value();
  v.annual_cost = AnnCostKVA->value();
  v.installation_cost = InsCostKVA->value();
  v.annual_saving = AnnSaving->value();
  v.payback = PayBack->value();
  // Everything is worked out before the printer is involved, so a fault
  // leaves no half-printed page.
  const QVector<BulkPfReportLine> lines = bulkPfReportLines(v);

  services().printerSetup();  // whatever the answer, the report prints
  std::unique_ptr<PrintJob> job = services().beginDocument(kBulkPfReportTitle);
  drawBulkPfReport(job->canvas(), job->pageWidth(), job->pageHeight(), lines, publisherWebAddress());
  job->end();
}

}  // namespace morvid
