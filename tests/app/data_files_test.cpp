// "打开数据", "保存数据" and files dropped on the raw-data grid, in the window.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <xlsxwriter.h>
#include <QStatusBar>
#include <QTimer>
#include <functional>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

#include "app/data_file_commands.h"
#include "app/grids/grid_view.h"
#include "data/chooser.h"
#include "tests/settings/file_size_limit.h"
#include "tests/settings/small_disk.h"
#include "window_fixture.h"

using namespace velmora;
using velmora::test::child;

namespace {

// 身高,体重 / 170,60 / ,72 / 165,58 in GB18030, as Excel writes CSV on a
// Chinese Windows; the gap in 身高 is above a value.
const QByteArray kGbkFile = "\xC9\xED\xB8\xDF,\xCC\xE5\xD6\xD8\r\n170,60\r\n,72\r\n165,58\r\n";

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The folder a file dialog opened by `open` starts in; the dialog is then
// cancelled.
QString dialogFolder(const std::function<void()>& open) {
    QString folder;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        folder = dialog->directory().absolutePath();
        dialog->reject();
    });
    poll.start(20);
    open();
    return folder;
}

// Two sheets: 治疗组 (a value above a gap, a date) and 对照组 (a date in
// Chinese Excel's built-in format 31).
void writeTwoSheetWorkbook(const QString& path) {
    lxw_workbook* workbook = workbook_new(QFile::encodeName(path).constData());
    lxw_format* iso = workbook_add_format(workbook);
    format_set_num_format(iso, "yyyy-mm-dd");
    lxw_format* chinese = workbook_add_format(workbook);
    format_set_num_format_index(chinese, 31);
    lxw_worksheet* treated = workbook_add_worksheet(workbook, "治疗组");
    worksheet_write_string(treated, 0, 0, "治疗组", nullptr);
    worksheet_write_string(treated, 0, 1, "日期", nullptr);
    worksheet_write_number(treated, 1, 0, 12.5, nullptr);
    worksheet_write_number(treated, 1, 1, 45356, iso);
    worksheet_write_number(treated, 3, 0, 13, nullptr);
    lxw_worksheet* control = workbook_add_worksheet(workbook, "对照组");
    worksheet_write_string(control, 0, 0, "对照组", nullptr);
    worksheet_write_number(control, 1, 0, 45356, chinese);
    QCOMPARE(workbook_close(workbook), LXW_NO_ERROR);
}

// Answers the next sheet dialog with that sheet (empty: cancels it) and
// gives the sheets it offered, once it has been answered.
const QStringList& answerSheetDialog(const QString& sheet) {
    static QStringList offered;
    offered.clear();
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, sheet] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        offered = dialog->comboBoxItems();
        if (sheet.isEmpty()) dialog->reject();
        else {
            dialog->setTextValue(sheet);
            dialog->accept();
        }
        poll->deleteLater();
    });
    poll->start(20);
    return offered;
}

QStringList column(const GridView& grid, int col, int rows) {
    QStringList texts;
    for (int r = 1; r <= rows; ++r) texts << QString::fromStdString(std::string(grid.gridModel().cell(r, col)));
    return texts;
}

}  // namespace

class DataFilesTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window_ = test::openWindow(dir_);
        child<QAction>(window_.get(), "dlybtjyyszl")->trigger();
        grid_ = child<GridView>(window_.get(), "SGrid3");
        files_ = window_->findChild<DataFileCommands*>();
        QVERIFY(files_);
    }
    void cleanup() { window_.reset(); }

    void commandsInTheEditMenuWithTheirKeys() {
        QMenu* edit = window_->menuBar()->actions().first()->menu();
        QCOMPARE(edit->title(), QString("编辑"));
        QCOMPARE(edit->actions().at(0)->text(), QString("打开数据"));
        QCOMPARE(edit->actions().at(1)->text(), QString("保存数据"));
        QCOMPARE(files_->openAction()->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(files_->saveAction()->shortcut(), QKeySequence(QKeySequence::Save));
    }

    // The file replaces the grid; gaps are marked and the chooser ticks the
    // filled columns, as after a paste; the status bar names the encoding.
    void opensAGb18030File() {
        grid_->gridModel().setCell(2, 5, "old");
        grid_->reloadGrid();
        const QString path = dir_.filePath("身高体重.csv");
        writeFile(path, kGbkFile);
        test::Messages messages;
        QVERIFY(files_->openFile(path));
        QVERIFY(messages.texts.isEmpty());
        QCOMPARE(column(*grid_, 1, 5), (QStringList{"身高", "170", "*", "165", ""}));
        QCOMPARE(column(*grid_, 2, 5), (QStringList{"体重", "60", "72", "58", ""}));
        QCOMPARE(column(*grid_, 5, 2), (QStringList{"", ""}));
        QCOMPARE(checkedColumns(grid_->chooser()), (std::vector<int>{1, 2}));
        QCOMPARE(child<QLabel>(window_.get(), "StatusBar1Panel1")->text(),
                 QString("已打开“身高体重.csv”（GB18030编码）：2个变量，3行数据"));
    }

    void gridGrowsToHoldTheFile() {
        QByteArray text = "x\n";
        for (int i = 1; i <= 400; ++i) text += QByteArray::number(i) + "\n";
        writeFile(dir_.filePath("long.csv"), text);
        QVERIFY(files_->openFile(dir_.filePath("long.csv")));
        QCOMPARE(grid_->gridModel().rowCount(), 402);
        QCOMPARE(grid_->model()->rowCount(), 401);
        QCOMPARE(QString::fromStdString(std::string(grid_->gridModel().cell(401, 1))), QString("400"));
    }

    void refusedFileLeavesTheGridAsItWas_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("unclosed quote") << "quote.csv" << QByteArray("a,b\n1,\"2\n3,4\n")
                                        << "文件“quote.csv”第2行的引号没有闭合。";
        QTest::newRow("binary") << "picture.csv" << QByteArray("\x89PNG\r\n\x1A\n", 8)
                                << "文件“picture.csv”第2行含有二进制字符，不是CSV或TSV文本文件。";
        QTest::newRow("old workbook") << "book.xls" << QByteArray("\xD0\xCF\x11\xE0\0\0\0\0", 8)
                                      << "文件“book.xls”是旧版Excel工作簿（.xls）或设有密码的工作簿，无法读取；"
                                         "请在Excel中取消密码，另存为.xlsx工作簿后再打开。";
        QTest::newRow("damaged workbook") << "book.xlsx" << QByteArray("PK\x03\x04" "broken")
                                          << "文件“book.xlsx”已损坏，或不是Excel工作簿（.xlsx）。";
        QTest::newRow("text named a workbook") << "book.xlsx" << QByteArray("x,y\n1,2\n")
                                          << "文件“book.xlsx”已损坏，或不是Excel工作簿（.xlsx）。";
        QTest::newRow("too wide") << "wide.csv" << "a\n" + QByteArray(100, ',') + "1\n"
                                  << "文件“wide.csv”第2行有101列，超过了数据表格的100列。";
        QTest::newRow("neither encoding") << "latin.csv" << QByteArray("x\n1\ncaf\xE9\n")
                                          << "文件“latin.csv”第3行不是UTF-8或GB18030编码的文本。";
        QTest::newRow("missing") << "" << QByteArray() << "无法读取文件“none.csv”。";
    }
    void refusedFileLeavesTheGridAsItWas() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        grid_->gridModel().setCell(1, 1, "组");
        grid_->gridModel().setCell(2, 1, "1");
        grid_->gridModel().setCell(3, 3, "2");
        grid_->reloadGrid();
        grid_->setColumnChecked(2, false);
        const GridModel before = grid_->gridModel();
        const ColumnChooser chooser = grid_->chooser();
        if (!name.isEmpty()) writeFile(dir_.filePath(name), bytes);
        test::Messages messages;
        QVERIFY(!files_->openFile(dir_.filePath(name.isEmpty() ? "none.csv" : name)));
        QCOMPARE(messages.texts, QStringList{message});
        QVERIFY(grid_->gridModel() == before);
        QVERIFY(grid_->chooser() == chooser);
    }

    // open -> save -> open gives the same grid, whichever form is saved.
    void savedFileOpensToTheSameGrid_data() {
        QTest::addColumn<QString>("saved");
        QTest::newRow("CSV") << "saved.csv";
        QTest::newRow("TSV") << "saved.tsv";
        QTest::newRow("TXT") << "saved.txt";
    }
    void savedFileOpensToTheSameGrid() {
        QFETCH(QString, saved);
        writeFile(dir_.filePath("in.csv"), kGbkFile + "\"a, \"\"b\"\"\",\"two\nlines\"\r\n");
        QVERIFY(files_->openFile(dir_.filePath("in.csv")));
        const GridModel opened = grid_->gridModel();
        QVERIFY(files_->saveFile(dir_.filePath(saved)));
        const QByteArray bytes = readAll(dir_.filePath(saved));
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(bytes.contains('\t'), !saved.endsWith(".csv"));
        grid_->clearGrid();
        QVERIFY(files_->openFile(dir_.filePath(saved)));
        QVERIFY(grid_->gridModel() == opened);
        QVERIFY(child<QLabel>(window_.get(), "StatusBar1Panel1")->text().contains("UTF-8（带BOM）编码"));
    }

    // A write that fails midway leaves the old file whole, no temporary file
    // beside it, and the grid as it was; the box says why.
    void failedSaveKeepsTheOldFile() {
        const QTemporaryDir dir;  // the class's folder holds the other tests' files
        const QString path = dir.filePath("kept.csv");
        writeFile(path, "old,file\r\n");
        for (int r = 2; r < 100; ++r) grid_->gridModel().setCell(r, 1, "12345.678");
        grid_->reloadGrid();
        const GridModel before = grid_->gridModel();
        test::Messages messages;
        QVERIFY(!velmora::test::with_file_size_limit(100, [&] { return files_->saveFile(path); }));
        QCOMPARE(messages.texts, QStringList{"无法写入文件“kept.csv”（文件超过了系统允许的大小），文件没有改动。"});
        QCOMPARE(readAll(path), QByteArray("old,file\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.csv"});
        QVERIFY(grid_->gridModel() == before);
    }

    // A save onto a full disk, with a cell still being typed: the box says
    // the disk is full, the old file is whole, and the grid keeps every cell,
    // the one being typed too, so a save elsewhere loses nothing.
    void saveOntoAFullDiskLosesNothing() {
        const QTemporaryDir dir;
        const velmora::test::SmallDisk disk(QFile::encodeName(dir.filePath("disk")).toStdString());
        if (!disk.mounted()) QSKIP(disk.whyNot().c_str());
        const QString path = dir.filePath("disk/kept.csv");
        writeFile(path, "old,file\r\n");
        disk.fill();
        grid_->setDataRowCount(400);
        for (int r = 2; r < 400; ++r) grid_->gridModel().setCell(r, 1, QByteArray::number(r).toStdString());
        grid_->reloadGrid();
        grid_->setCurrentCell(2, 2);
        grid_->edit(grid_->currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(grid_->indexWidget(grid_->currentIndex()));
        QVERIFY(editor);
        editor->setText("typed");
        test::Messages messages;
        QVERIFY(!files_->saveFile(path));
        QCOMPARE(messages.texts, QStringList{"无法写入文件“kept.csv”（磁盘已满），文件没有改动。"});
        QCOMPARE(readAll(path), QByteArray("old,file\r\n"));
        QCOMPARE(QDir(dir.filePath("disk")).entryList(QDir::Files), (QStringList{"filler", "kept.csv"}));
        QCOMPARE(std::string(grid_->gridModel().cell(2, 2)), std::string("typed"));
        QCOMPARE(std::string(grid_->gridModel().cell(399, 1)), std::string("399"));
        QVERIFY(files_->saveFile(dir.filePath("elsewhere.csv")));
        QVERIFY(files_->openFile(dir.filePath("elsewhere.csv")));
        QCOMPARE(std::string(grid_->gridModel().cell(2, 2)), std::string("typed"));
        QCOMPARE(std::string(grid_->gridModel().cell(399, 1)), std::string("399"));
    }

    // A new file that cannot be made had no old version to keep: the box
    // says it was not saved, and why, with the icon of a failure.
    void failedSaveOfANewFileSaysSo() {
        grid_->gridModel().setCell(2, 1, "1");
        grid_->reloadGrid();
        const QString path = dir_.filePath("no-such-folder/new.csv");
        test::Messages messages;
        QVERIFY(!files_->saveFile(path));
        QCOMPARE(messages.texts, QStringList{"无法写入文件“new.csv”（文件夹不存在），文件没有保存。"});
        QVERIFY(!QFile::exists(path));
    }

    // Where the file dialogs start: in the folder of the last file opened or
    // saved, for the data, the report and the chart alike.
    void fileDialogsStartWhereTheLastFileWas() {
        const QTemporaryDir elsewhere;
        const QString opened = elsewhere.filePath("data.csv");
        writeFile(opened, "x\n1\n2\n");
        QVERIFY(files_->openFile(opened));
        window_->showResult("<html><body>结果</body></html>");
        const QString folder = QFileInfo(opened).absolutePath();
        QCOMPARE(dialogFolder([&] { files_->saveAction()->trigger(); }), folder);
        QCOMPARE(dialogFolder([&] { child<QAction>(window_.get(), "asave_jg1")->trigger(); }), folder);
        QCOMPARE(dialogFolder([&] { files_->openAction()->trigger(); }), folder);

        const QTemporaryDir later;
        QVERIFY(files_->saveFile(later.filePath("saved.csv")));
        QCOMPARE(dialogFolder([&] { files_->saveAction()->trigger(); }), QFileInfo(later.path()).absoluteFilePath());
    }

    // An example that only loads its data replaces what the status bar said
    // of the file that was in the grid.
    void exampleClearsTheOpenedFilesNotice() {
        child<QAction>(window_.get(), "tjljbtj")->trigger();
        const QString path = dir_.filePath("ragged.csv");
        writeFile(path, "a,b\n1,2\n3\n");
        QVERIFY(files_->openFile(path));
        auto* panel = child<QLabel>(window_.get(), "StatusBar1Panel1");
        QVERIFY(panel->text().contains("ragged.csv"));
        child<QAbstractButton>(window_.get(), "jbtjslButton1")->click();
        QCOMPARE(panel->text(), QString("计算描述性统计量"));
    }

    void emptyGridIsNotSaved() {
        test::Messages messages;
        QVERIFY(!files_->saveFile(dir_.filePath("empty.csv")));
        QCOMPARE(messages.texts, QStringList{"数据表格中没有数据，没有保存。"});
        QVERIFY(!QFile::exists(dir_.filePath("empty.csv")));
    }

    // Text still in a cell's editor is part of what the user saves.
    void saveTakesTheCellBeingTyped() {
        grid_->setCurrentCell(2, 1);
        grid_->edit(grid_->currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(grid_->indexWidget(grid_->currentIndex()));
        QVERIFY(editor);
        editor->setText("42");
        QVERIFY(files_->saveFile(dir_.filePath("typed.csv")));
        QCOMPARE(readAll(dir_.filePath("typed.csv")), QByteArray("\xEF\xBB\xBF\r\n42\r\n"));
    }

    void droppedDataFileOpens() {
        writeFile(dir_.filePath("drop.tsv"), "x\ty\n1\t2\n");
        writeFile(dir_.filePath("picture.png"), "\x89PNG");
        writeTwoSheetWorkbook(dir_.filePath("book.xlsx"));
        auto drop = [&](const QString& file) {
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(dir_.filePath(file))});
            const QPoint at(20, 20);
            QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(grid_->viewport(), &enter);
            if (!enter.isAccepted()) return false;
            QDropEvent event(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(grid_->viewport(), &event);
            return event.isAccepted();
        };
        QVERIFY(!drop("picture.png"));
        QCOMPARE(grid_->gridModel().lastFilledRow(1), 0);
        QVERIFY(drop("drop.tsv"));
        QCOMPARE(column(*grid_, 2, 2), (QStringList{"y", "2"}));
        const QStringList& offered = answerSheetDialog("对照组");
        QVERIFY(drop("book.xlsx"));
        QCOMPARE(offered, (QStringList{"治疗组", "对照组"}));
        QCOMPARE(column(*grid_, 1, 3), (QStringList{"对照组", "2024年3月5日", ""}));
    }

    // A workbook of several sheets asks which one; the status bar names it.
    void opensTheSheetTheUserPicks() {
        const QString path = dir_.filePath("两组.xlsx");
        writeTwoSheetWorkbook(path);
        answerSheetDialog("治疗组");
        QVERIFY(files_->openFile(path));
        QCOMPARE(column(*grid_, 1, 3), (QStringList{"治疗组", "12.5", "*"}));
        QCOMPARE(column(*grid_, 2, 4), (QStringList{"日期", "2024-03-05", "", ""}));
        QCOMPARE(child<QLabel>(window_.get(), "StatusBar1Panel1")->text(),
                 QString("已打开“两组.xlsx”的工作表“治疗组”：2个变量，3行数据"));
        QCOMPARE(checkedColumns(grid_->chooser()), (std::vector<int>{1, 2}));

        // Cancelling the choice leaves the grid as it was, without a message.
        const GridModel before = grid_->gridModel();
        answerSheetDialog("");
        test::Messages messages;
        QVERIFY(!files_->openFile(path));
        QVERIFY(messages.texts.isEmpty());
        QVERIFY(grid_->gridModel() == before);
    }

    // Saved as .xlsx and opened again: every cell as it was, numbers
    // written as numbers.
    void savedWorkbookOpensToTheSameGrid() {
        writeFile(dir_.filePath("in.csv"), kGbkFile + "\"a, \"\"b\"\"\",\"two\nlines\"\r\n1.50,0.1\r\n");
        QVERIFY(files_->openFile(dir_.filePath("in.csv")));
        const GridModel opened = grid_->gridModel();
        QVERIFY(files_->saveFile(dir_.filePath("saved.xlsx")));
        QVERIFY(readAll(dir_.filePath("saved.xlsx")).startsWith("PK\x03\x04"));
        grid_->clearGrid();
        QVERIFY(files_->openFile(dir_.filePath("saved.xlsx")));
        QVERIFY(grid_->gridModel() == opened);
        QCOMPARE(child<QLabel>(window_.get(), "StatusBar1Panel1")->text(),
                 QString("已打开“saved.xlsx”的工作表“数据”：2个变量，5行数据"));
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> window_;
    GridView* grid_ = nullptr;
    DataFileCommands* files_ = nullptr;
};

QTEST_MAIN(DataFilesTest)
#include "data_files_test.moc"
