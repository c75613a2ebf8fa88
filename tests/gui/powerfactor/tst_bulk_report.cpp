/*
 * Checks the printed report of the bulk power factor window by clicking Print with the scripted
 * services in one of three modes: a recorded drawing, a real PDF file, or a printer that fails.
 * Each test sets the inputs, prints, and then inspects the printer set-ups, the documents begun
 * and ended, the errors, and the text drawn. Drawn text is found by its content and its position,
 * in grid units of 24 across and 25 down, with labels in column 25 and values in column 83.
 * Without a capacitor or without an annual cost, the report leaves out the actual-capacitor block
 * or the savings block.
 */
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "core/drawing/report_page.h"
#include "gui/common/number_edit.h"
#include "gui/common/publisher.h"
#include "gui/powerfactor/bulk_power_factor.h"
#include "kit/scripted_services.h"
#include "kit/test_main.h"

using namespace morvid;

// The printed report of the bulk correction, on a recorded 4800 by 6600 page
// (grid units 24 by 25) and once on a real PDF.
class TestBulkReport : public QObject {
  Q_OBJECT

 private:
  // Services for the current test; they record the printing done and the errors reported.
  ScriptedServices* s = nullptr;
  // The window whose Print button is clicked.
  TBulkPowerFactor* w = nullptr;

  // 400 V, 100 A, 0.5 to 0.95, with the capacitor and costs given.
  void inputs(double C, double annual, double installation) {
    w->SuppVolt->setValue(400);
    w->SuppCurrent->setValue(100);
    w->InitPwrFact->setValue(0.5);
    w->TargPwrFact->setValue(0.95);
    w->AnnCostKVA->setValue(annual);
    w->InsCostKVA->setValue(installation);
    w->Cap_Used->setValue(C);  // recomputes the capacitor results
    w->CalculatePF();
  }

  // Clearing first resets the counts and the recorded drawing, so each check sees this print only.
  void print() {
    s->clear();
    QTest::mouseClick(w->Print, Qt::LeftButton);
  }

  // Returns the entry drawn with exactly this text. A missing text gives a warning and a static
  // empty entry, so the comparisons that follow fail instead of reading through a null pointer.
  const RecordedDrawing::Entry& text(const QString& t) {
    static const RecordedDrawing::Entry none{};
    const RecordedDrawing::Entry* e = s->lastDrawing ? s->lastDrawing->findText(t) : nullptr;
    if (!e) qWarning("missing text: %s", qPrintable(t));
    return e ? *e : none;
  }

  // The value drawn in the value column on the row of `label`, searched from
  // the `nth` occurrence of the label.
  QString valueOf(const QString& label, int nth = 0) {
    const auto& entries = s->lastDrawing->entries();
    for (qsizetype i = 0; i < entries.size(); ++i) {
      if (entries[i].op != RecordedDrawing::Op::Text || entries[i].text != label) continue;
      // nth is counted down on each matching label, so nth 1 skips the first occurrence of a label
      // that appears in two blocks.
      if (nth-- > 0) continue;
      // Only entries after the label are searched, and the first one at the value column on the
      // label's y is taken.
      for (qsizetype j = i + 1; j < entries.size(); ++j)
        if (entries[j].op == RecordedDrawing::Op::Text && entries[j].at == QPoint(83 * 24, entries[i].at.y()))
          return entries[j].text;
    }
    return QStringLiteral("<none>");
  }

 private slots:
  void init() {
    s = new ScriptedServices;
    w = new TBulkPowerFactor;
  }
  void cleanup() {
    delete w;
    delete s;
  }

  // The report for the worked inputs without a capacitor: the title, the input rows, the
  // calculated-capacitor block and a footer. There is one printer set-up and one document named
  // after the title.
  void layoutWithoutACapacitor() {
    inputs(0, 10, 30);
    print();
    QVERIFY(s->errors.isEmpty());
    QCOMPARE(s->printerSetups, 1);
    QCOMPARE(s->documentsEnded, QStringList({QStringLiteral("Power Factor Calculations")}));

    // This separate drawing only measures text widths in the report fonts; centred text is
    // expected at half the 4800 page width minus half its width.
    RecordedDrawing measure(600);
    measure.setFont(report_font(22));
    const QString title = QStringLiteral("Power Factor Calculations");
    const auto& t = text(title);
    QCOMPARE(t.at, QPoint(2400 - measure.textWidth(title) / 2, 30 * 25));
    QCOMPARE(t.size, 22);
    QVERIFY(!t.italic && !t.bold);

    struct Row {
      int y;
      const char* label;
      const char* value;
    };
    // Rows are 5 grid units apart. Values print with fewer decimals than the form shows: 52.63 A
    // becomes 52.6 Amp and 36.46 kVA becomes 36.5 KVA.
    const Row rows[] = {
        {45, "Supply Voltage", "400 Volt"},         {50, "Line Current", "100 Amp"},
        {55, "Initial Power Factor", "0.50"},       {60, "Target Power Factor", "0.95"},
        {90, "Corrected Line Current", "52.6 Amp"}, {95, "Corrected Load", "36.5 KVA"},
    };
    for (const Row& r : rows) {
      const auto& label = text(QLatin1String(r.label));
      QCOMPARE(label.at, QPoint(25 * 24, r.y * 25));
      QCOMPARE(label.size, 12);
      QVERIFY(!label.italic);
      QCOMPARE(valueOf(QLatin1String(r.label)), QLatin1String(r.value));
    }
    // A colon is drawn at column 70 on the Supply Voltage row.
    QCOMPARE(text(QStringLiteral(":")).at, QPoint(70 * 24, 45 * 25));
    const auto& big = text(QStringLiteral("Calculated Correction Required  : 48.6 KVAR"));
    QCOMPARE(big.at, QPoint(25 * 24, 70 * 25));
    QCOMPARE(big.size, 16);
    const auto& heading = text(QStringLiteral("With Calculated Capacitor"));
    QCOMPARE(heading.at, QPoint(43 * 24, 85 * 25));
    QVERIFY(heading.italic);
    QCOMPARE(heading.size, 12);

    const QStringList texts = s->lastDrawing->texts();
    QVERIFY(!texts.contains(QStringLiteral("With Actual Capacitor")));
    QVERIFY(!texts.contains(QStringLiteral("Savings")));

    // The footer sits 10 grid rows above the bottom of the 6600 page, centred in an 8-point italic
    // font.
    const auto& footer = text(publisherWebAddress());
    QCOMPARE(footer.at.y(), 6600 - 10 * 25);
    QVERIFY(footer.italic);
    QCOMPARE(footer.size, 8);
    measure.setFont(report_font(8, true));
    QCOMPARE(footer.at.x(), 2400 - measure.textWidth(footer.text) / 2);
  }

  // With 40 kvar but no annual cost, the actual-capacitor block starts at row 110 and no savings
  // block is drawn. The reductions are 100 − 57.7 = 42.3 A and 69.3 − 40.0 = 29.3 kVA.
  void capacitorWithoutCostsAddsItsBlockOnly() {
    inputs(40, 0, 30);
    print();
    const auto& heading = text(QStringLiteral("With Actual Capacitor"));
    QCOMPARE(heading.at, QPoint(43 * 24, 110 * 25));
    QVERIFY(heading.italic);
    QCOMPARE(valueOf(QStringLiteral("Correction Capacitor")), QStringLiteral("40.0 KVAR"));
    QCOMPARE(valueOf(QStringLiteral("Corrected Power Factor")), QStringLiteral("0.87"));
    // nth 1 skips the same label in the calculated-capacitor block above.
    QCOMPARE(valueOf(QStringLiteral("Corrected Line Current"), 1), QStringLiteral("57.7 Amp"));
    QCOMPARE(valueOf(QStringLiteral("Corrected Load"), 1), QStringLiteral("40.0 KVA"));
    QCOMPARE(valueOf(QStringLiteral("Line Current Reduction")), QStringLiteral("42.3 Amp"));
    QCOMPARE(valueOf(QStringLiteral("KVA Reduction")), QStringLiteral("29.3 KVA"));
    QCOMPARE(text(QStringLiteral("KVA Reduction")).at, QPoint(25 * 24, 140 * 25));
    QVERIFY(!s->lastDrawing->texts().contains(QStringLiteral("Savings")));
  }

  // Savings are printed whenever an annual cost is given, even when negative. 200 kvar gives
  // (69.28 − 144.22) × 10 = −749.40 and a payback of 0.0 years, the value the window holds while
  // its payback is hidden.
  void savingsBlock_data() {
    QTest::addColumn<double>("capacitor");
    QTest::addColumn<QString>("saving");
    QTest::addColumn<QString>("payback");
    QTest::newRow("worked values") << 40.0 << "$292.82"
                                   << "4.1 Years";
    QTest::newRow("no saving still prints") << 200.0 << "$-749.40"
                                            << "0.0 Years";
  }
  void savingsBlock() {
    QFETCH(double, capacitor);
    QFETCH(QString, saving);
    QFETCH(QString, payback);
    inputs(capacitor, 10, 30);
    print();
    QCOMPARE(text(QStringLiteral("Savings")).at, QPoint(43 * 24, 155 * 25));
    QCOMPARE(valueOf(QStringLiteral("Annual Cost / KVA")), QStringLiteral("$10.00"));
    QCOMPARE(valueOf(QStringLiteral("Installation Cost / KVA")), QStringLiteral("$30.00"));
    QCOMPARE(valueOf(QStringLiteral("Annual Savings")), saving);
    QCOMPARE(valueOf(QStringLiteral("Pay Back Period")), payback);
    QCOMPARE(text(QStringLiteral("Pay Back Period")).at, QPoint(25 * 24, 175 * 25));
  }

  // The report prints the values the fields hold, whether or not they are visible or current. The
  // correction hidden by typing still prints as 48.6, even though the voltage is now 11000, which
  // prints as 1.1E+4.
  void printsWhatTheFieldsHoldEvenHidden() {
    inputs(0, 0, 0);
    w->SuppVoltKeyUp('5');  // typing hides the required correction
    QVERIFY(w->PFCorrection->isHidden());
    w->SuppVolt->setValue(11000);
    print();
    QVERIFY(s->lastDrawing->findText(QStringLiteral("Calculated Correction Required  : 48.6 KVAR")));
    QCOMPARE(valueOf(QStringLiteral("Supply Voltage")), QStringLiteral("1.1E+4 Volt"));
  }

  // Cancel in the printer set-up dialog means "do not print".
  void cancelledSetUpPrintsNothing() {
    inputs(40, 10, 30);
    // A false answer makes the set-up dialog report a cancel.
    s->printerSetupAnswer = false;
    print();
    QCOMPARE(s->printerSetups, 1);
    QVERIFY(s->documentsBegun.isEmpty());
    QVERIFY(s->documentsEnded.isEmpty());
    QVERIFY(!s->lastDrawing);
  }

  void twoReportsMatch() {
    inputs(40, 10, 30);
    print();
    QCOMPARE(s->documentsEnded.size(), 1);
    // Each print records a new drawing, so the two can be compared entry by entry.
    const auto first = s->lastDrawing;
    print();
    const auto second = s->lastDrawing;
    QVERIFY(first != second);
    QCOMPARE(first->entries().size(), second->entries().size());
    for (qsizetype i = 0; i < first->entries().size(); ++i) {
      QCOMPARE(first->entries()[i].text, second->entries()[i].text);
      QCOMPARE(first->entries()[i].at, second->entries()[i].at);
      QCOMPARE(first->entries()[i].size, second->entries()[i].size);
    }
  }

  // Cancel in the print dialog means "do not print": no document begins, the
  // PDF file of an earlier print is left as it was, the window is unchanged.
  void cancelInThePrintDialogPrintsNothingAndChangesNothing() {
    QTemporaryDir dir;
    s->printerMode = ScriptedServices::PrinterMode::Pdf;
    s->pdfPath = dir.filePath(QStringLiteral("report.pdf"));
    inputs(40, 10, 30);
    print();
    QCOMPARE(s->documentsEnded.size(), 1);
    QFile pdf(s->pdfPath);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray earlier = pdf.readAll();
    pdf.close();
    QVERIFY(!earlier.isEmpty());

    // 415 V changes the report, so an unchanged file shows that nothing was written.
    w->SuppVolt->setValue(415);  // a different report would overwrite the file
    QStringList fields;
    // The field texts are captured first, to show that cancelling changes no field.
    for (const TNumberEdit* f : w->findChildren<TNumberEdit*>()) fields << f->text();
    s->printerSetupAnswer = false;
    print();
    QCOMPARE(s->printerSetups, 1);
    QVERIFY(s->documentsBegun.isEmpty());
    QVERIFY(s->documentsEnded.isEmpty());
    QVERIFY(s->errors.isEmpty());
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.readAll(), earlier);
    QStringList after;
    for (const TNumberEdit* f : w->findChildren<TNumberEdit*>()) after << f->text();
    QCOMPARE(after, fields);

    // Even in Record mode, the answer that is still false leaves nothing drawn.
    s->printerMode = ScriptedServices::PrinterMode::Record;  // nor is anything drawn
    print();
    QVERIFY(!s->lastDrawing);
  }

  void aPrinterThatCannotBeginPrintsNothing() {
    inputs(40, 10, 30);
    const QString before = w->CorrPF->text();
    // In Fail mode, beginning the document fails with printerFailure, which becomes the only
    // error; the results keep their values.
    s->printerMode = ScriptedServices::PrinterMode::Fail;
    s->printerFailure = QStringLiteral("No printer is available.");
    print();
    QCOMPARE(s->errors, QStringList({QStringLiteral("No printer is available.")}));
    QVERIFY(s->documentsEnded.isEmpty());
    QVERIFY(!s->lastDrawing);
    QCOMPARE(w->CorrPF->text(), before);
  }

  void aPdfThatCannotBeWrittenPrintsNothing() {
    s->printerMode = ScriptedServices::PrinterMode::Pdf;
    // A folder that does not exist stops the PDF from beginning.
    s->pdfPath = QStringLiteral("/nonexistent-folder/report.pdf");
    inputs(40, 10, 30);
    print();
    QCOMPARE(s->errors.size(), 1);
    QVERIFY2(s->errors[0].contains(QStringLiteral("could not begin")), qPrintable(s->errors[0]));
    QVERIFY(s->documentsEnded.isEmpty());
  }

  void realPdfReadsBack() {
    // pdftotext is optional; without it the test is skipped rather than failed.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) QSKIP("pdftotext is not installed");
    QTemporaryDir dir;
    s->printerMode = ScriptedServices::PrinterMode::Pdf;
    s->pdfPath = dir.filePath(QStringLiteral("report.pdf"));
    inputs(40, 0, 30);  // a capacitor but no annual cost: no savings
    print();
    QVERIFY2(s->errors.isEmpty(), qPrintable(s->errors.join(QLatin1Char('\n'))));
    QCOMPARE(s->documentsEnded.size(), 1);

    QProcess p;
    // -layout keeps the lines of the page, and "-" sends the text to standard output.
    p.start(pdftotext, {QStringLiteral("-layout"), s->pdfPath, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* expected :
         {"Power Factor Calculations", "Supply Voltage", "400 Volt", "Line Current", "100 Amp", "0.50", "0.95",
          "Calculated Correction Required", "48.6 KVAR", "With Calculated Capacitor", "52.6 Amp", "36.5 KVA",
          "With Actual Capacitor", "Correction Capacitor", "40.0 KVAR", "0.87", "57.7 Amp", "42.3 Amp", "29.3 KVA"})
      QVERIFY2(out.contains(QLatin1String(expected)), expected);
    QVERIFY(out.contains(publisherWebAddress()));
    QVERIFY(!out.contains(QStringLiteral("Savings")));
    QVERIFY(!out.contains(QStringLiteral("Pay Back")));
    // One page.
    QCOMPARE(out.count(QLatin1Char('\f')), 1);
  }
};

MORVID_TEST_MAIN(TestBulkReport)
#include "tst_bulk_report.moc"
