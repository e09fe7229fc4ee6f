/*
 * Turns the report held by the result view into a saved file or printed pages. The constructor
 * makes two actions: one runs chooseAndSave and the other runs chooseAndPrint. These ask for a
 * path or a printer, then call saveFile or printOn, which can also be called directly. Every path
 * first checks through haveReport that the view holds a report, and shows the given message on
 * window_ when it does not.
 */
#include "app/report_file_commands.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

#include "app/file_places.h"
#include "app/message_box.h"
#include "app/result_view.h"
#include "qtreport/report_pages.h"

namespace velmora {

namespace {

const QString kHtmlFilter = "HTML 文件 (*.html *.htm)";
const QString kPdfFilter = "PDF 文件 (*.pdf)";

// The suffix is compared without case, so "Out.PDF" counts as PDF; any other suffix, or none,
// makes saveFile write the HTML text.
bool isPdf(const QString& path) { return QFileInfo(path).suffix().compare("pdf", Qt::CaseInsensitive) == 0; }

}  // namespace

ReportFileCommands::ReportFileCommands(ResultView* view, QWidget* window)
    : QObject(window),
      view_(view),
      window_(window),
      save_(new QAction("保存结果", this)),
      print_(new QAction("打印", this)) {
    save_->setObjectName("asave_jg1");
    print_->setObjectName("aprint_jg1");
    print_->setShortcut(QKeySequence::Print);
    connect(save_, &QAction::triggered, this, &ReportFileCommands::chooseAndSave);
    connect(print_, &QAction::triggered, this, &ReportFileCommands::chooseAndPrint);
}

bool ReportFileCommands::haveReport(const QString& missing) {
    if (!view_->report().isEmpty()) return true;
    showMessage(window_, missing);
    return false;
}

bool ReportFileCommands::saveFile(const QString& path) {
    if (!haveReport("没有可保存的计算结果。")) return false;
    const QByteArray bytes = isPdf(path) ? qtreport::reportPdf(view_->report()) : view_->report().toUtf8();
    if (!writeFileTelling(window_, path, bytes)) return false;
    emit status(QString("已保存“%1”").arg(QFileInfo(path).fileName()));
    return true;
}

bool ReportFileCommands::printOn(QPrinter& printer) {
    if (!haveReport("没有可打印的计算结果。")) return false;
    qtreport::printReport(view_->report(), printer);
    return true;
}

void ReportFileCommands::chooseAndSave() {
    // Checked before the dialog so no path is asked for when nothing could be written; saveFile
    // checks again for callers that skip this slot.
    if (!haveReport("没有可保存的计算结果。")) return;
    QString filter = kHtmlFilter;
    QString path = QFileDialog::getSaveFileName(window_, "保存结果", lastFolder(),
                                                kHtmlFilter + ";;" + kPdfFilter, &filter);
    if (path.isEmpty()) return;
    // A name typed without a suffix takes the one of the filter chosen, e.g. "out" under the PDF
    // filter becomes "out.pdf", which isPdf then recognises; a name with any suffix is kept as
    // typed, even under the other filter.
    if (QFileInfo(path).suffix().isEmpty()) path += filter == kPdfFilter ? ".pdf" : ".html";
    saveFile(path);
}

void ReportFileCommands::chooseAndPrint() {
    if (!haveReport("没有可打印的计算结果。")) return;
    // Resolution and A4 are set before the dialog so it opens with them; the user can still change
    // them there.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, window_);
    if (dialog.exec() == QDialog::Accepted) printOn(printer);
}

}  // namespace velmora
