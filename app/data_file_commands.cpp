/*
 * Opens and saves the raw-data grid's contents through the data-file reader and writer. The
 * commands come from the two actions, the file dialogs, or a file dropped on the grid's viewport.
 * Opening reads a workbook (recognised by its name or its first bytes) one chosen sheet at a time,
 * and reads any other file as delimited text, into a DataGrid. Only when that read succeeds is an
 * open editor discarded and the grid replaced. Saving first commits an open editor, then writes a
 * workbook, tab-separated text or comma-separated text, chosen by the suffix. Each file opened or
 * saved becomes the start folder of later dialogs.
 */
#include "app/data_file_commands.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMimeData>
#include <QUrl>
#include <algorithm>

#include "app/file_places.h"
#include "app/grids/grid_view.h"
#include "app/message_box.h"
#include "data/data_file.h"
#include "data/workbook.h"

namespace velmora {

namespace {

const QString kCsvFilter = "CSV 文件 (*.csv)";
const QString kTsvFilter = "TSV 文件 (*.tsv *.txt)";
const QString kXlsxFilter = "Excel 工作簿 (*.xlsx)";
// The three filters plus an all-files choice; chooseAndSave compares the filter the user picked
// against these same strings.
const QString kFileFilter = kCsvFilter + ";;" + kTsvFilter + ";;" + kXlsxFilter + ";;所有文件 (*)";

// The suffix is compared in lower case; only drops are limited to these four, not the open dialog.
bool isDataFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == "csv" || suffix == "tsv" || suffix == "txt" || suffix == "xlsx";
}


// Used only when saving a file that is not a workbook: .tsv and .txt get tabs, and everything else
// gets commas.
bool isTabSeparated(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == "tsv" || suffix == "txt";
}

// The reader gets the path in the file system's local 8-bit encoding.
std::filesystem::path nativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Uses the view's length, so the text needs no terminating zero.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

bool isWorkbookName(const QString& path) { return has_workbook_name(path.toStdString()); }

// A workbook is told by its name or by its first bytes.
bool isWorkbook(const QString& path) {
    if (isWorkbookName(path)) return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // Only the first 8 bytes are read. A file that cannot be opened counts as no workbook and is
    // left to the text reader.
    return looks_like_workbook(file.read(8).toStdString());
}

std::string fileBytes(const QString& path, const QString& name) {
    QFile file(path);
    // The message names the file; openFile catches it, since readSheet runs inside its try block.
    if (!file.open(QIODevice::ReadOnly)) throw DataFileError("无法读取文件“" + name.toStdString() + "”。");
    return file.readAll().toStdString();
}

// The first local data file among dropped URLs.
QString droppedFile(const QMimeData* mime) {
    // Non-local URLs and other suffixes are skipped; an empty result means there is nothing to
    // accept.
    if (!mime || !mime->hasUrls()) return {};
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile() && isDataFile(url.toLocalFile())) return url.toLocalFile();
    return {};
}

}  // namespace

DataFileCommands::DataFileCommands(GridView* grid, QWidget* window)
    : QObject(window),
      grid_(grid),
      window_(window),
      open_(new QAction("打开数据", this)),
      save_(new QAction("保存数据", this)) {
    open_->setObjectName("aopen_grid3");
    open_->setShortcut(QKeySequence::Open);
    save_->setObjectName("asave_grid3");
    save_->setShortcut(QKeySequence::Save);
    connect(open_, &QAction::triggered, this, &DataFileCommands::chooseAndOpen);
    connect(save_, &QAction::triggered, this, &DataFileCommands::chooseAndSave);
    // The filter is installed on the viewport, because that is where the drag and drop events
    // arrive.
    grid_->viewport()->setAcceptDrops(true);
    grid_->viewport()->installEventFilter(this);
}

bool DataFileCommands::openFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const GridModel& shown = grid_->gridModel();
    // The shown column count less one, but never fewer than kGridColumns. For example, with 41
    // columns shown, 40 are read unless kGridColumns is larger.
    const int columns = std::max(shown.columnCount() - 1, kGridColumns);
    DataGrid file;
    QString sheet;
    try {
        if (!isWorkbook(path)) {
            file = read_data_grid(nativePath(path), name.toStdString(), shown.rowCount(), columns);
        } else if (!readSheet(path, shown.rowCount(), columns, file, sheet)) {
            // A cancelled sheet choice returns false without any message.
            return false;
        }
    } catch (const DataFileError& error) {
        showMessage(window_, QString::fromUtf8(error.what()));
        return false;
    }
    // An open cell editor would write its text into the new contents.
    if (QWidget* editor = grid_->indexWidget(grid_->currentIndex()))
        emit grid_->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    rememberFile(path);
    grid_->resetChooser();
    grid_->setGrid(file.grid);
    grid_->setCurrentCell(2, 1);
    // A text file reports its encoding; a workbook reports the sheet it came from.
    const QString what = sheet.isEmpty() ? QString("（%1编码）").arg(qs(encoding_name(file.encoding)))
                                         : QString("的工作表“%1”").arg(sheet);
    emit status(QString("已打开“%1”%2：%3个变量，%4行数据")
                    .arg(name, what)
                    .arg(file.variables)
                    .arg(file.rows - 1));
    return true;
}

// The sheet of a workbook the user picks (the only one, without asking);
// false when the choice was cancelled.
bool DataFileCommands::readSheet(const QString& path, int min_rows, int columns, DataGrid& file, QString& sheet) {
    const QString name = QFileInfo(path).fileName();
    const Workbook workbook(fileBytes(path, name), name.toStdString());
    QStringList names;
    for (const auto& sheet_name : workbook.sheet_names()) names << qs(sheet_name);
    int chosen = 0;
    // The user is asked only when there are two or more sheets; the first sheet is preselected and
    // the list cannot be edited.
    if (names.size() > 1) {
        bool ok = false;
        const QString picked = QInputDialog::getItem(window_, "选择工作表",
                                                     QString("“%1”有%2个工作表，请选择要打开的一个：")
                                                         .arg(name)
                                                         .arg(names.size()),
                                                     names, 0, false, &ok);
        if (!ok) return false;
        // indexOf returns the first match, so of two sheets with the same name, the first is
        // always read.
        chosen = static_cast<int>(names.indexOf(picked));
    }
    // The chosen sheet's rows are read at `columns` wide, as UTF-8 text, and made into a grid the
    // same way as a text file.
    file = data_grid({workbook.sheet_rows(static_cast<std::size_t>(chosen), columns), TextEncoding::Utf8},
                     min_rows, columns);
    sheet = names[chosen];
    return true;
}

bool DataFileCommands::saveFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    commitOpenEditor();
    std::string text;
    try {
        // Here a workbook is recognised by its name alone; the first-bytes test is used only when
        // opening.
        text = isWorkbookName(path) ? workbook_bytes(grid_->gridModel(), name.toStdString())
                                    : data_file_text(grid_->gridModel(), isTabSeparated(path) ? '\t' : ',');
    } catch (const DataFileError& error) {
        showMessage(window_, QString::fromUtf8(error.what()));
        return false;
    }
    // Empty text means the grid holds nothing to save, so no file is written or replaced.
    if (text.empty()) {
        showMessage(window_, "数据表格中没有数据，没有保存。");
        return false;
    }
    // writeFileTelling has already shown its own message when it fails.
    if (!writeFileTelling(window_, path, QByteArray::fromStdString(text))) return false;
    emit status(QString("已保存“%1”").arg(name));
    return true;
}

// Text typed into a cell reaches the grid when its editor closes; a save
// while it is open takes the text along.
void DataFileCommands::commitOpenEditor() {
    if (QWidget* editor = grid_->indexWidget(grid_->currentIndex()))
        emit grid_->itemDelegate()->commitData(editor);
}

void DataFileCommands::chooseAndOpen() {
    const QString path = QFileDialog::getOpenFileName(window_, "打开数据", lastFolder(), kFileFilter);
    if (!path.isEmpty()) openFile(path);
}

void DataFileCommands::chooseAndSave() {
    // CSV is preselected. The filter the user ends on gives the suffix to a name typed without
    // one: "data" under the TSV filter saves as data.tsv, and under all-files as data.csv.
    QString filter = kCsvFilter;
    QString path = QFileDialog::getSaveFileName(window_, "保存数据", lastFolder(), kFileFilter, &filter);
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty())
        path += filter == kTsvFilter ? ".tsv" : filter == kXlsxFilter ? ".xlsx" : ".csv";
    saveFile(path);
}

bool DataFileCommands::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            // Drags that carry no local data file are left to the viewport, which refuses them.
            if (droppedFile(drag->mimeData()).isEmpty()) return false;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = droppedFile(drop->mimeData());
            if (path.isEmpty()) return false;
            drop->acceptProposedAction();
            // The file opens within the drop event; returning true keeps the viewport from
            // handling the drop as well.
            openFile(path);
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace velmora
