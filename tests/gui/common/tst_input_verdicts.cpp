/*
 * Builds one test row per line of the shared verdict table and, for each row, sets the value into
 * every window field that edits that input. It then checks that the field's answer, its held value
 * and the errors recorded by ScriptedServices all match the verdict. A field that refuses must
 * keep its earlier value and report exactly one error. Each field is checked separately, so every
 * window's copy of an input is held to the same verdict.
 */
#include <QFile>
#include <QTest>
#include <memory>

#include "gui/busbar/bb_rating.h"
#include "gui/busbar/dissipation_window.h"
#include "gui/cable/cab_volt_drop.h"
#include "gui/common/number_edit.h"
#include "kit/scripted_services.h"
#include "kit/test_main.h"

using namespace morvid;

// Each input's verdict is the one morvid-cli's option and the Python
// argument give (tests/input_verdicts.csv): a window field takes the value,
// or refuses it with "Number out of range" and keeps the one before.
class TestInputVerdicts : public QObject {
  Q_OBJECT

 private slots:
  void theFieldsGiveTheSharedVerdicts_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("accepted");
    QFile table(QStringLiteral(MORVID_INPUT_VERDICTS));
    QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!table.atEnd()) {
      const QString line = QString::fromUtf8(table.readLine()).trimmed();
      // Blank lines, '#' lines and the header row starting "input," are skipped. The rest are
      // split on bare commas with no quoting, so no column may itself hold a comma. Any third
      // column other than "accepted" counts as a refusal.
      if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QStringLiteral("input,"))) continue;
      const QStringList f = line.split(QLatin1Char(','));
      // The row is named "input=value" from the first two columns, so a failing row names both.
      QTest::newRow(qPrintable(f[0] + QLatin1Char('=') + f[1]))
          << f[0] << f[1].toDouble() << (f[2] == QStringLiteral("accepted"));
    }
  }
  void theFieldsGiveTheSharedVerdicts() {
    QFETCH(QString, input);
    QFETCH(double, value);
    QFETCH(bool, accepted);
    ScriptedServices s;
    TDissipation bar;
    TBBRating rating;
    TCabVoltDrop cable;
    std::vector<TNumberEdit*> fields;
    if (input == QStringLiteral("busbar.width")) fields = {bar.ddwidth, rating.bwidth};
    if (input == QStringLiteral("busbar.thickness")) fields = {bar.ddthickness, rating.bthickness};
    if (input == QStringLiteral("busbar.length")) fields = {bar.ddlength};
    if (input == QStringLiteral("busbar.current")) fields = {bar.ddcurrent};
    if (input == QStringLiteral("busbar.ambient")) fields = {bar.ddAmbTemp, rating.bAmbTemp};
    if (input == QStringLiteral("cable.length")) fields = {cable.cablength};
    if (input == QStringLiteral("cable.current")) fields = {cable.cabCurrent};
    // An input name with no mapping above leaves the list empty and fails here with that name, so
    // each new name in the table needs its own line in this chain.
    QVERIFY2(!fields.empty(), qPrintable(input));
    for (TNumberEdit* field : fields) {
      // Errors are cleared for every field, so a refusal from the first field cannot be counted
      // against the second.
      s.errors.clear();
      const long double before = field->value();
      QCOMPARE(field->setValue(value), accepted);
      // The check runs in double because the table's value was read as double. A refused value
      // must leave exactly the earlier value in the field.
      QCOMPARE(double(field->value()), accepted ? value : double(before));
      QCOMPARE(s.errors, accepted ? QStringList() : QStringList{QStringLiteral("Number out of range")});
    }
  }
};

MORVID_TEST_MAIN(TestInputVerdicts)
#include "tst_input_verdicts.moc"
