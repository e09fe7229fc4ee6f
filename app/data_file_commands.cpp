#include "app/data_file_commands.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <algorithm>

#include "app/file_places.h"
#include "app/grids/grid_view.h"
#include "app/message_box.h"
#include "data/data_file.h"

namespace velmora {

namespace {

const QString kCsvFilter = "CSV 文件 (*.csv)";
const QString kTsvFilter = "TSV 文件 (*.tsv *.txt)";
const QString kFileFilter = kCsvFilter + ";;" + kTsvFilter + ";;所有文件 (*)";

bool isDataFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == "csv" || suffix == "tsv" || suffix == "txt";
}

bool isTabSeparated(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == "tsv" || suffix == "txt";
}

std::filesystem::path nativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The first local data file among dropped URLs.
QString droppedFile(const QMimeData* mime) {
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
    grid_->viewport()->setAcceptDrops(true);
    grid_->viewport()->installEventFilter(this);
}

bool DataFileCommands::openFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const GridModel& shown = grid_->gridModel();
    const int columns = std::max(shown.columnCount() - 1, kGridColumns);
    DataGrid file;
    try {
        file = read_data_grid(nativePath(path), name.toStdString(), shown.rowCount(), columns);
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
    emit status(QString("已打开“%1”（%2编码）：%3个变量，%4行数据")
                    .arg(name, qs(encoding_name(file.encoding)))
                    .arg(file.variables)
                    .arg(file.rows - 1));
    return true;
}

bool DataFileCommands::saveFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    commitOpenEditor();
    const std::string text = data_file_text(grid_->gridModel(), isTabSeparated(path) ? '\t' : ',');
    if (text.empty()) {
        showMessage(window_, "数据表格中没有数据，没有保存。");
        return false;
    }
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
    QString filter = kCsvFilter;
    QString path = QFileDialog::getSaveFileName(window_, "保存数据", lastFolder(), kFileFilter, &filter);
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += filter == kTsvFilter ? ".tsv" : ".csv";
    saveFile(path);
}

bool DataFileCommands::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (droppedFile(drag->mimeData()).isEmpty()) return false;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = droppedFile(drop->mimeData());
            if (path.isEmpty()) return false;
            drop->acceptProposedAction();
            openFile(path);
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace velmora
