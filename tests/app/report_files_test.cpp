// "保存结果" and "打印": the report shown in the window as an HTML file, as a
// PDF file and on a printer. PDFs are read back with pdftotext (poppler-utils).
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QToolButton>

#include "app/report_file_commands.h"
#include "app/result_view.h"
#include "window_fixture.h"

using namespace velmora;
using velmora::test::child;

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text a PDF reader gets out of the file.
QString pdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-enc", "UTF-8", path, "-"});
    if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0)
        qWarning("pdftotext (poppler-utils) failed; scripts/install-deps.sh installs it");
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

QString withoutSpaces(QString text) {
    text.remove(QRegularExpression(R"([\s\x{00A0}\x{2028}\x{2029}])"));
    return text;
}

}  // namespace

class ReportFilesTest : public QObject {
    Q_OBJECT

private slots:
    // The four-fold example: tables, a notes cell and the example's data.
    void initTestCase() {
        window_ = test::openWindow(dir_);
        child<QAction>(window_.get(), "sgb")->trigger();
        child<QToolButton>(window_.get(), "kfsltoolButton1")->click();
        view_ = child<ResultView>(window_.get(), "jg1");
        QVERIFY(view_->report().contains("胞磷胆碱组"));
        files_ = window_->findChild<ReportFileCommands*>();
        QVERIFY(files_);
    }
    void cleanupTestCase() { window_.reset(); }

    void commandsInTheEditMenu() {
        const QList<QAction*> edit = window_->menuBar()->actions().first()->menu()->actions();
        QCOMPARE(edit.at(edit.size() - 2)->text(), QString("保存结果"));
        QCOMPARE(edit.last()->text(), QString("打印"));
        QCOMPARE(files_->printAction()->shortcut(), QKeySequence(QKeySequence::Print));
    }

    void htmlFileIsTheReport() {
        QVERIFY(files_->saveFile(dir_.filePath("结果.html")));
        QCOMPARE(readAll(dir_.filePath("结果.html")), view_->report().toUtf8());
    }

    // Every character the view shows, in the view's order.
    void pdfHoldsTheReportsText() {
        QVERIFY(files_->saveFile(dir_.filePath("结果.pdf")));
        QVERIFY(readAll(dir_.filePath("结果.pdf")).startsWith("%PDF"));
        const QString shown = withoutSpaces(view_->toPlainText());
        QVERIFY(shown.contains("卡方值") && shown.contains("胞磷胆碱组"));
        QCOMPARE(withoutSpaces(pdfText(dir_.filePath("结果.pdf"))), shown);
    }

    // A printer gets the same pages. Printing does not tidy the PDF text, so
    // a printed PDF's radicals (⽅ for 方) are compared in compatibility form.
    void printerGetsTheReport() {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir_.filePath("printed.pdf"));
        QVERIFY(files_->printOn(printer));
        const auto compatible = [](const QString& text) {
            return withoutSpaces(text).normalized(QString::NormalizationForm_KC);
        };
        QCOMPARE(compatible(pdfText(dir_.filePath("printed.pdf"))), compatible(view_->toPlainText()));
    }

    void withoutAReportNothingIsWritten() {
        window_->clearResult();
        test::Messages messages;
        QVERIFY(!files_->saveFile(dir_.filePath("none.pdf")));
        QPrinter printer;
        QVERIFY(!files_->printOn(printer));
        QCOMPARE(messages.texts, (QStringList{"没有可保存的计算结果。", "没有可打印的计算结果。"}));
        QVERIFY(!QFile::exists(dir_.filePath("none.pdf")));
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> window_;
    ResultView* view_ = nullptr;
    ReportFileCommands* files_ = nullptr;
};

QTEST_MAIN(ReportFilesTest)
#include "report_files_test.moc"
