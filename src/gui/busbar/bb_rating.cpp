#include "gui/busbar/bb_rating.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "core/busbar/rating.h"
#include "core/common/checked.h"
#include "gui/busbar/bar_drawing.h"
#include "gui/busbar/bar_fields.h"
#include "gui/busbar/units.h"
#include "gui/common/connect.h"
#include "gui/common/events.h"
#include "gui/common/guard.h"
#include "gui/common/help.h"
#include "gui/common/number_edit.h"
#include "gui/common/widgets.h"

namespace morvid {

TBBRating::TBBRating(QWidget* parent) : TFormBase(parent) {
  setObjectName(QStringLiteral("BBRating"));
  setWindowTitle(QStringLiteral("Busbar Rating"));

  QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
  file->setObjectName(QStringLiteral("File1"));
  Print1 = file->addAction(QStringLiteral("Print"));
  Print1->setObjectName(QStringLiteral("Print1"));
  file->addSeparator()->setObjectName(QStringLiteral("N1"));
  Exit1 = file->addAction(QStringLiteral("Exit"));
  Exit1->setObjectName(QStringLiteral("Exit1"));
  setClientSize(473, 269);

  QFrame* panel = makePanel(client(), QStringLiteral("Panel1"), QRect(0, 0, 473, 269), QFrame::Raised);

  Image1 = new TBarDrawing(panel);
  Image1->setGeometry(8, 8, 219, 180);

  QFrame* bevel = makePanel(panel, QStringLiteral("Bevel1"), QRect(230, 8, 238, 150), QFrame::Sunken);

  auto input = [&](TNumberEdit*& field, const char* name, QLabel*& label, const char* labelName, const QString& caption,
                   const QString& hint, int context, long double value, int decimals, int y) {
    label = makeLabel(bevel, QLatin1String(labelName), caption, QRect(6, y + 3, 106, 16));
    field = makeNumberEdit(bevel, QLatin1String(name), QRect(112, y, 54, 22), decimals, value);
    field->setToolTip(hint);
    setHelpContext(field, context);
  };
  input(bwidth, "bwidth", Label1, "Label1", QStringLiteral("Width (mm)"), QStringLiteral("Busbar Width"), 2, 12, 1, 14);
  input(bthickness, "bthickness", Label2, "Label2", QStringLiteral("Thickness (mm)"),
        QStringLiteral("Busbar Thickness"), 3, 3, 1, 46);
  input(bAmbTemp, "bAmbTemp", Label5, "Label5", QStringLiteral("Ambient Temp (C)"),
        QStringLiteral("Ambient Temperature around busbar"), 4, 45, 0, 106);
  bAmbTemp->setLimits(0, 90);

  // Beside the width/thickness pair and beside the ambient field.
  MetricCheckBox1 =
      makeCheckBox(bevel, QStringLiteral("MetricCheckBox1"), QStringLiteral("Metric"), QRect(170, 30, 66, 20));
  MetricCheckBox1->setChecked(true);
  MetricCheckBox2 =
      makeCheckBox(bevel, QStringLiteral("MetricCheckBox2"), QStringLiteral("Celcius"), QRect(170, 107, 66, 20));
  MetricCheckBox2->setChecked(true);

  auto result = [&](TNumberEdit*& field, const char* name, QLabel*& label, const char* labelName,
                    const QString& caption, const QString& hint, int context, long double value, int y) {
    label = makeLabel(panel, QLatin1String(labelName), caption, QRect(256, y + 3, 100, 16));
    field = makeNumberEdit(panel, QLatin1String(name), QRect(360, y, 90, 22), 1, value);
    field->setToolTip(hint);
    makeResultField(field);
    setHelpContext(field, context);
  };
  result(AlRating, "AlRating", Label3, "Label3", QStringLiteral("Aluminium (A)"),
         QStringLiteral("Current Rating of Aluminium Bar"), 5, 101.2L, 168);
  result(CuRating, "CuRating", Label4, "Label4", QStringLiteral("Copper (A)"),
         QStringLiteral("Current Rating of Copper Bar"), 6, 168.4L, 198);

  Exit = makeButton(panel, QStringLiteral("Exit"), QStringLiteral("E&xit"), QRect(360, 232, 90, 26));

  for (TNumberEdit* f : {bwidth, bthickness, bAmbTemp}) {
    connectGuarded(f, &TNumberEdit::keyReleased, this, &TBBRating::KeyUp);
    connectGuarded(f, &TNumberEdit::changed, this, &TBBRating::bwidthChange);
    // Only a focus change made inside the window counts: the focus arriving
    // with the window itself (when it is shown) must not wipe the results the
    // menu command has just calculated.
    connectGuarded(f, &TNumberEdit::focusEntered, this, [this, f] {
      if (isUserFocusChange(f->focusReason())) bwidthChange();
    });
  }
  connectGuarded(MetricCheckBox1, &QCheckBox::clicked, this, &TBBRating::MetricCheckBox1Click);
  connectGuarded(MetricCheckBox2, &QCheckBox::clicked, this, &TBBRating::MetricCheckBox2Click);
  connectGuarded(Exit, &QPushButton::clicked, this, &TBBRating::ExitClick);
  connectGuarded(Exit1, &QAction::triggered, this, &TBBRating::ExitClick);
  connectGuarded(Print1, &QAction::triggered, this, &TBBRating::Print1Click);
}

void TBBRating::calc_rating() {
  const BarSize bar = sectionInMetric(*bwidth, *bthickness, MetricCheckBox1->isChecked());
  const long double T = ambientCelsius(*bAmbTemp, MetricCheckBox2->isChecked());
  const BusbarRating r = rate_busbar(bar.width, bar.thickness, to_double(T));
  writeResult(*AlRating, r.aluminium, 1);
  writeResult(*CuRating, r.copper, 1);
}

void TBBRating::prepareFromMenu() {
  bwidth->setValue(kSeedWidth);
  bthickness->setValue(kSeedThickness);
  calc_rating();
}

void TBBRating::KeyUp(int key) {
  if (key == kKeyEnter || key == kKeyTab) calc_rating();
}

void TBBRating::bwidthChange() {
  AlRating->setNumberText(QString());
  CuRating->setNumberText(QString());
}

void TBBRating::MetricCheckBox1Click() {
  constexpr int kLabelWidth = 18;
  toggleSectionUnits(MetricCheckBox1->isChecked(), kLabelWidth, *Label1, *bwidth, *Label2, *bthickness);
  calc_rating();
}

void TBBRating::MetricCheckBox2Click() {
  toggleAmbientUnit(*bAmbTemp, *Label5, MetricCheckBox2->isChecked());
  calc_rating();
}

void TBBRating::ExitClick() { close(); }

}  // namespace morvid
