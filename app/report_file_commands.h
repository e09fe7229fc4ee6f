#pragma once
// "保存结果" and "打印": the report in the result view as an HTML or PDF file,
// and on a printer chosen in the platform's print dialog.
#include <QObject>
#include <QString>

class QAction;
class QPrinter;
class QWidget;

namespace velmora {

class ResultView;

class ReportFileCommands : public QObject {
    Q_OBJECT
public:
    // `window` parents the dialogs and message boxes.
    ReportFileCommands(ResultView* view, QWidget* window);

    QAction* saveAction() const { return save_; }    // asave_jg1
    QAction* printAction() const { return print_; }  // aprint_jg1, Ctrl+P

    // The report as PDF for a .pdf name, else as the HTML document the view
    // shows (UTF-8, its style inside). False after the message when nothing
    // was written.
    bool saveFile(const QString& path);
    // The report on the printer's pages; false after the message when there
    // is no report.
    bool printOn(QPrinter& printer);

signals:
    // What was opened or saved, for the status bar.
    void status(const QString& text);

public slots:
    void chooseAndSave();
    void chooseAndPrint();

private:
    bool haveReport(const QString& missing);

    ResultView* view_;
    QWidget* window_;
    QAction* save_;
    QAction* print_;
};

}  // namespace velmora
