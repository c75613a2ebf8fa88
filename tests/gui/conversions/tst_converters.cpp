#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

#include "gui/common/number_edit.h"
#include "gui/common/radio_group.h"
#include "gui/conversions/converter_windows.h"
#include "kit/scripted_services.h"
#include "kit/test_main.h"

using namespace morvid;

// Clicks a radio button on its indicator, where a click chooses it.
[[maybe_unused]] static void clickItem(QAbstractButton* b) {
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

namespace {

struct Case {
  const char* caption;
  const char* input;
  const char* output;
  int outputDecimals;
  const char* startUnits;  // From > To
  const char* startOutput;
  ConverterDesign::Output outputMode;
  bool sizeable;
  bool convertsOnClick;
};

// One window of each kind, as the program makes them.
std::unique_ptr<TConverterWindow> make(int i) {
  switch (i) {
    case 0:
      return std::make_unique<TLinConvert>();
    case 1:
      return std::make_unique<TAreaConvert>();
    case 2:
      return std::make_unique<TVolConvert>();
    case 3:
      return std::make_unique<TMassConvert>();
    case 4:
      return std::make_unique<TTorqueConvert>();
    case 5:
      return std::make_unique<TPressureConvert>();
    default:
      return std::make_unique<TFlowConvert>();
  }
}

using O = ConverterDesign::Output;
const Case kCases[] = {
    {"Linear Conversions", "LinInput", "LinOutput", 4, "Inch>Millimeter", "25.4000", O::DisplayOnly, false, false},
    {" Area Conversions", "AreaInput", "AreaOutput", 4, "Square Inch>Square Millimeter", "645.1600", O::DisplayOnly,
     false, true},
    {" Volume Conversions", "VolumeInput", "VolumeOutput", 6, "Cubic Inch>Cubic Centimeter", "16.387064",
     O::DisplayOnly, false, true},
    {" Mass Conversions", "MassInput", "MassOutput", 4, "Ounce (oz)>Gram", "28.3495", O::DisplayOnly, false, false},
    {"Torque Conversions", "TorqueInput", "TorqueOutput", 6, "Newton Meter>pound-force inch", "8.850746", O::Editable,
     true, false},
    {"Pressure Conversions", "PressureInput", "PressureOutput", 6, "PSI>mm mercury", "51.715124", O::ReadOnly, true,
     false},
    {"Flow Conversions", "FlowInput", "FlowOutput", 6, "Cubic Ft/Hr>Cubic Metre/Min", "0.000472", O::ReadOnly, true,
     false},
};

TNumberEdit* field(QWidget* w, const char* name) { return w->findChild<TNumberEdit*>(QLatin1String(name)); }

QString units(TConverterWindow& w) {
  return w.InputGroup->button(w.InputGroup->itemIndex())->text() + QLatin1Char('>') +
         w.OutputGroup->button(w.OutputGroup->itemIndex())->text();
}

void showActive(QWidget* w) {
  w->show();
  w->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w));
}

}  // namespace

class TestConverters : public QObject {
  Q_OBJECT

 private:
  ScriptedServices* s = nullptr;

 private slots:
  void init() { s = new ScriptedServices; }
  void cleanup() { delete s; }

  void window_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < 7; ++i) QTest::newRow(kCases[i].caption) << i;
  }

  // Captions, fields and start units; the first showing converts.
  void window() {
    QFETCH(int, index);
    const Case& c = kCases[index];
    auto w = make(index);
    QCOMPARE(w->windowTitle(), QString::fromLatin1(c.caption));
    TNumberEdit* in = field(w.get(), c.input);
    TNumberEdit* out = field(w.get(), c.output);
    QVERIFY(in && out);
    QCOMPARE(in->decimals(), 4);
    QCOMPARE(out->decimals(), c.outputDecimals);
    QCOMPARE(in->text(), QStringLiteral("1.0000"));
    QCOMPARE(out->text(), QString());
    QCOMPARE(w->InputGroup->title(), QStringLiteral("From"));
    QCOMPARE(w->OutputGroup->title(), QStringLiteral("To"));
    QCOMPARE(w->InputGroup->count(), w->OutputGroup->count());
    QCOMPARE(units(*w), QString::fromLatin1(c.startUnits));
    switch (c.outputMode) {
      case O::DisplayOnly:
        // Not greyed: the number shows in the normal text colour, but the
        // keyboard cannot reach or change it.
        QVERIFY(out->isEnabled() && out->isReadOnly());
        QCOMPARE(out->focusPolicy(), Qt::NoFocus);
        QCOMPARE(out->palette().color(QPalette::Text), in->palette().color(QPalette::Text));
        break;
      case O::Editable:
        QVERIFY(out->isEnabled() && !out->isReadOnly());
        QVERIFY(out->focusPolicy() & Qt::TabFocus);
        break;
      case O::ReadOnly:
        QVERIFY(out->isEnabled() && out->isReadOnly());
        break;
    }
    QCOMPARE(w->maximumSize() == w->minimumSize(), !c.sizeable);

    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QCOMPARE(out->text(), QString::fromLatin1(c.startOutput));
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(in));
    QVERIFY(s->errors.isEmpty());
  }

  void events_data() { window_data(); }

  // Group clicks, Enter and Tab, the focus leaving or coming convert; typing
  // and other keys do not; a click in the input only for area and volume.
  void events() {
    QFETCH(int, index);
    const Case& c = kCases[index];
    auto w = make(index);
    TNumberEdit* in = field(w.get(), c.input);
    TNumberEdit* out = field(w.get(), c.output);
    showActive(w.get());
    const ConverterInfo& info = converter_info(w->design().kind);
    const QString zero = QString::number(0.0, 'f', c.outputDecimals);
    auto reset = [&] { out->setNumberText(QStringLiteral("0")); };

    reset();
    clickItem(w->OutputGroup->button(info.start_from));
    QCOMPARE(out->text(), QString::number(1.0, 'f', c.outputDecimals));  // the same unit both sides
    w->OutputGroup->setItemIndex(info.start_to);
    reset();
    clickItem(w->InputGroup->button(info.start_from));
    QCOMPARE(out->text(), QString::fromLatin1(c.startOutput));
    QCOMPARE(units(*w), QString::fromLatin1(c.startUnits));
    reset();

    in->setFocus(Qt::MouseFocusReason);
    QCOMPARE(out->text(), QString::fromLatin1(c.startOutput));  // the focus arriving
    reset();
    in->selectAll();
    QTest::keyClicks(in, QStringLiteral("2"));
    QCOMPARE(static_cast<double>(in->value()), 2.0);
    QCOMPARE(out->text(), zero);
    QTest::keyClick(in, Qt::Key_Escape);
    QTest::keyClick(in, Qt::Key_Up);
    QCOMPARE(out->text(), zero);
    QTest::keyClick(in, Qt::Key_Return);
    const QString two = out->text();
    QVERIFY(two != zero);
    // A Tab comes up in the input its press moved the focus to.
    w->InputGroup->button(0)->setFocus(Qt::TabFocusReason);
    in->setFocus(Qt::TabFocusReason);
    reset();
    QTest::keyRelease(in, Qt::Key_Tab);
    QCOMPARE(out->text(), two);
    reset();
    QTest::mouseClick(in, Qt::LeftButton);
    QCOMPARE(out->text() == two, c.convertsOnClick);

    reset();
    w->InputGroup->button(0)->setFocus(Qt::TabFocusReason);  // the focus leaves the input
    QCOMPARE(out->text(), two);

    // The window losing and regaining the activation is not a focus change.
    in->setFocus(Qt::TabFocusReason);
    reset();
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(in, &away);
    QApplication::sendEvent(in, &back);
    QCOMPARE(out->text(), zero);
    QVERIFY(s->errors.isEmpty());
  }

  void lengthMarks() {
    TLinConvert w;
    QCOMPARE(w.FromUnit->text(), QString());
    QCOMPARE(w.ToUnit->text(), QString());
    QVERIFY(w.FromUnit->font().bold());
    showActive(&w);
    QCOMPARE(w.LinOutput->text(), QStringLiteral("25.4000"));
    QCOMPARE(w.FromUnit->text(), QStringLiteral("\""));
    QCOMPARE(w.ToUnit->text(), QStringLiteral("mm"));
    clickItem(w.InputGroup->button(1));  // "Meter"
    QCOMPARE(w.InputGroup->button(1)->text(), QStringLiteral("Meter"));
    QCOMPARE(w.LinOutput->text(), QStringLiteral("1,000.0000"));
    QCOMPARE(w.FromUnit->text(), QStringLiteral("M "));
    clickItem(w.OutputGroup->button(3));  // "Foot"
    QCOMPARE(w.ToUnit->text(), QStringLiteral("ft"));
    QCOMPARE(w.LinOutput->text(), QStringLiteral("3.2808"));
    clickItem(w.OutputGroup->button(1));
    QCOMPARE(w.ToUnit->text(), QStringLiteral("M"));
  }

  // The value in the base unit must fit a double: the error box says so and
  // the output and marks keep what they showed.
  void overflowKeepsTheOutput() {
    TLinConvert w;
    showActive(&w);
    QCOMPARE(w.LinOutput->text(), QStringLiteral("25.4000"));
    w.InputGroup->setItemIndex(1);  // metres
    w.LinInput->setFocus(Qt::TabFocusReason);
    QVERIFY(w.LinInput->setNumberText(QStringLiteral("1e306")));
    QTest::keyClick(w.LinInput, Qt::Key_Return);
    QCOMPARE(s->errors, QStringList{QStringLiteral("Floating point overflow")});
    QCOMPARE(w.LinOutput->text(), QStringLiteral("25.4000"));
    QCOMPARE(w.FromUnit->text(), QStringLiteral("\""));
    // The error box taking the focus away and giving it back does not repeat it.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(w.LinInput, &away);
    QApplication::sendEvent(w.LinInput, &back);
    QCOMPARE(s->errors.size(), 1);
    // A value that fits converts again.
    QVERIFY(w.LinInput->setNumberText(QStringLiteral("-2")));
    QTest::keyClick(w.LinInput, Qt::Key_Return);
    QCOMPARE(w.LinOutput->text(), QStringLiteral("-2,000.0000"));
  }

  // A converter has no Exit button: shown modal, Escape closes it as its
  // close box does.
  void escapeClosesAModalConverter() {
    TTorqueConvert w;
    bool closed = false;
    s->modalScripts << [&](QDialog& d) {
      QTest::keyClick(w.TorqueInput, Qt::Key_Escape);
      closed = !d.isVisible();
    };
    w.showModal();
    QVERIFY(closed);
  }

  // A conversion that fails as the window opens shows its error box over the
  // window, not before it.
  void failureOnShowingComesAfterTheWindow() {
    TTorqueConvert w;
    showActive(&w);
    w.InputGroup->button(1)->click();  // Kilogram-force meter
    QVERIFY(w.TorqueInput->setNumberText(QStringLiteral("1E+308")));
    s->errors.clear();
    w.close();
    bool windowOnScreen = false;
    s->onErrorBox = [&](const QString&) { windowOnScreen = w.windowHandle()->isExposed(); };
    w.show();
    QVERIFY(s->errors.isEmpty());
    QTRY_COMPARE(s->errors, QStringList{QStringLiteral("Floating point overflow")});
    QVERIFY(windowOnScreen);
  }

  void torqueRoundTrip() {
    TTorqueConvert w;
    showActive(&w);
    QCOMPARE(w.TorqueOutput->text(), QStringLiteral("8.850746"));
    w.TorqueInput->setFocus(Qt::TabFocusReason);
    QVERIFY(w.TorqueInput->setNumberText(QStringLiteral("8.850746")));
    w.InputGroup->button(4)->click();   // pound-force inch
    w.OutputGroup->button(2)->click();  // Newton Meter
    QCOMPARE(w.TorqueOutput->text(), QStringLiteral("1.000000"));
    QVERIFY(qAbs(static_cast<double>(w.TorqueOutput->value()) - 0.99999977) < 5e-9);
    // Typing into the output is overwritten by the next conversion.
    QVERIFY(w.TorqueOutput->setNumberText(QStringLiteral("5")));
    QTest::keyClick(w.TorqueInput, Qt::Key_Return);
    QCOMPARE(w.TorqueOutput->text(), QStringLiteral("1.000000"));
  }

  // Each window keeps its input and units between showings.
  void statePersists() {
    TMassConvert w;
    showActive(&w);
    w.MassInput->setFocus(Qt::TabFocusReason);
    QVERIFY(w.MassInput->setNumberText(QStringLiteral("3")));
    w.InputGroup->button(3)->click();   // Pound (lb)
    w.OutputGroup->button(1)->click();  // Kilogram
    QCOMPARE(w.MassOutput->text(), QStringLiteral("1.3608"));
    w.close();
    QVERIFY(!w.isVisible());
    showActive(&w);
    QCOMPARE(w.MassInput->text(), QStringLiteral("3.0000"));
    QCOMPARE(w.InputGroup->itemIndex(), 3);
    QCOMPARE(w.OutputGroup->itemIndex(), 1);
    QCOMPARE(w.MassOutput->text(), QStringLiteral("1.3608"));
  }

  // The handlers keep the names of their windows.
  void namedHandlers() {
    TLinConvert lin;
    TAreaConvert area;
    TVolConvert vol;
    TMassConvert mass;
    TTorqueConvert torque;
    TPressureConvert pressure;
    TFlowConvert flow;
    lin.InputGroupClick();
    area.InputGroupClick();
    vol.VolumeOutputClick();
    mass.InputGroupClick();
    torque.InputGroupClick();
    pressure.InputGroupClick();
    flow.InputGroupClick();
    QCOMPARE(lin.LinOutput->text(), QStringLiteral("25.4000"));
    QCOMPARE(vol.VolumeOutput->text(), QStringLiteral("16.387064"));
    QCOMPARE(flow.FlowOutput->text(), QStringLiteral("0.000472"));
    pressure.PressureInput->setValue(2);
    pressure.PressureInputKeyUp(65);
    QCOMPARE(pressure.PressureOutput->text(), QStringLiteral("51.715124"));
    pressure.PressureInputKeyUp(13);
    QCOMPARE(pressure.PressureOutput->text(), QStringLiteral("103.430248"));
    vol.VolumeInput->setValue(2);
    vol.VolumeInputKeyDown(9);
    QCOMPARE(vol.VolumeOutput->text(), QStringLiteral("32.774128"));
    lin.LinInputKeyUp(13);
    area.AreaInputKeyUp(13);
    mass.MassInputKeyUp(13);
    torque.TorqueInputKeyUp(13);
    flow.FlowInputKeyUp(13);
    QCOMPARE(torque.TorqueOutput->text(), QStringLiteral("8.850746"));
  }
};

MORVID_TEST_MAIN(TestConverters)
#include "tst_converters.moc"
