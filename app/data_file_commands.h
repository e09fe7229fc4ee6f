#pragma once
// "打开数据" and "保存数据": data files into and out of the raw-data grid
// through the engine's reader and writer (data/data_file.h), and files
// dropped on the grid.
#include <QObject>
#include <QString>

#include "data/data_file.h"

class QAction;
class QWidget;

namespace velmora {

class GridView;

class DataFileCommands : public QObject {
    Q_OBJECT
public:
    // `window` parents the dialogs and message boxes.
    DataFileCommands(GridView* grid, QWidget* window);

    QAction* openAction() const { return open_; }  // aopen_grid3, Ctrl+O
    QAction* saveAction() const { return save_; }  // asave_grid3, Ctrl+S

    // The file in place of the grid's contents, the chooser ticked as after a
    // paste; of a workbook with several sheets, the sheet the user picks. A
    // refused file or a cancelled choice leaves the grid as it was; false
    // (after the message, if any).
    bool openFile(const QString& path);
    // The grid's names and data: a workbook for .xlsx, tab-separated for
    // .tsv and .txt, else CSV.
    // False after the message when nothing was written.
    bool saveFile(const QString& path);

signals:
    // What was opened or saved, for the status bar.
    void status(const QString& text);

public slots:
    void chooseAndOpen();
    void chooseAndSave();

protected:
    // Drops of .csv, .tsv, .txt and .xlsx files on the grid.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commitOpenEditor();
    bool readSheet(const QString& path, int min_rows, int columns, DataGrid& file, QString& sheet);

    GridView* grid_;
    QWidget* window_;
    QAction* open_;
    QAction* save_;
};

}  // namespace velmora
