/*
 * Builds the system settings dialog and moves values between its controls and the settings file.
 * Each time the dialog is shown it loads the file at the main window's settings path and fills the
 * controls through dialog_choices. saveAndClose reads them back with choices and lets dialog_save
 * turn them into key writes, new settings and messages. It writes those keys, and only when the
 * write succeeds does it hand the settings to the main window and close. A font picked with the
 * font button waits in chosenFont_ until then; the result size is saved from the percent edit, not
 * from the slider.
 */
#include "app/settings_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/main_window.h"
#include "app/message_box.h"

namespace velmora {

namespace {

QCheckBox* checkBox(QWidget* parent, const char* name, const char* caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

// A labelled edit with its up-down: one spin box named after the up-down,
// whose edit carries the edit's name.
QSpinBox* upDown(QWidget* parent, const char* edit, const char* spinner, int min, int max, bool readOnly) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(spinner);
    spin->setRange(min, max);
    // Every QSpinBox has an inner QLineEdit; giving it its own name lets it be found by that name,
    // and read-only edits take no typing.
    auto* text = spin->findChild<QLineEdit*>();
    text->setObjectName(edit);
    text->setReadOnly(readOnly);
    return spin;
}

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Points for a font given in pixels, as 96 dots per inch make them.
int pointSize(const QFont& font) {
    // A font set in pixels reports pointSize -1, so points are derived: 16 px gives 16 × 72 / 96 =
    // 12.
    return font.pointSize() > 0 ? font.pointSize() : qRound(font.pixelSize() * 72.0 / 96.0);
}

}  // namespace

SettingsDialog::SettingsDialog(MainWindow& main) : QDialog(&main), main_(main) {
    setObjectName("TForm7");
    setWindowTitle("系统设置");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(QFont("宋体"));
    resize(627, 406);

    saveFun_ = checkBox(this, "gnwzCheckBox1", "退出时保存正使用的功能位置");
    toolbar_ = checkBox(this, "xsgjlCheckBox1", "显示工具栏");
    menuPos_ = checkBox(this, "cdwzCheckBox1", "记住二级工具栏使用位置");
    winMax_ = checkBox(this, "zdhCheckBox1", "窗口最大化显示");
    pos_ = checkBox(this, "ckwzCheckBox1", "保存窗体位置大小");

    // The row count accepts 2 to 1000 and can be typed; the three decimal counts take 0 to 10 and
    // their edits are read-only.
    rowNum_ = upDown(this, "bgLabeledEdit1", "bgUpDown1", 2, 1000, false);
    testDec_ = upDown(this, "wsLabeledEdit1", "UpDown3", 0, 10, true);
    pDec_ = upDown(this, "wsLabeledEdit2", "UpDown2", 0, 10, true);
    procDec_ = upDown(this, "wsLabeledEdit3", "UpDown1", 0, 10, true);

    fontButton_ = new QPushButton("选择字体", this);
    fontButton_->setObjectName("szfontButton1");
    connect(fontButton_, &QPushButton::clicked, this, &SettingsDialog::chooseWindowFont);

    resultSize_ = new QSlider(Qt::Horizontal, this);
    resultSize_->setObjectName("jgztTrackBar1");
    resultSize_->setRange(50, 300);
    resultSizeEdit_ = new QLineEdit(this);
    resultSizeEdit_->setObjectName("jgztEdit1");
    // Only digits, possibly none; the edit is not held to the slider's 50 to 300, and its text is
    // saved as typed.
    resultSizeEdit_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), resultSizeEdit_));
    resultSizeEdit_->setMaximumWidth(60);
    // Moving the slider rewrites the edit; typing in the edit does not move the slider.
    connect(resultSize_, &QSlider::valueChanged, this,
            [this](int position) { resultSizeEdit_->setText(QString::number(position)); });

    auto* save = new QPushButton("保存", this);
    save->setObjectName("Button1");
    connect(save, &QPushButton::clicked, this, &SettingsDialog::saveAndClose);
    auto* cancel = new QPushButton("取消", this);
    cancel->setObjectName("Button2");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* boxes = new QVBoxLayout;
    for (QCheckBox* box : {saveFun_, toolbar_, menuPos_, winMax_, pos_}) boxes->addWidget(box);
    boxes->addStretch();

    auto* numbers = new QGridLayout;
    const std::pair<const char*, QSpinBox*> rows[] = {{"表格默认行数", rowNum_},
                                                      {"检验统计量小数位数", testDec_},
                                                      {"p值小数位数", pDec_},
                                                      {"描述性统计量小数位数", procDec_}};
    for (int r = 0; r < 4; ++r) {
        auto* label = new QLabel(rows[r].first, this);
        label->setBuddy(rows[r].second);
        numbers->addWidget(label, r, 0);
        numbers->addWidget(rows[r].second, r, 1);
    }
    // The note sits in the third column of the first row only, beside the default row count.
    numbers->addWidget(new QLabel("(超过后自动增加行数)", this), 0, 2);

    auto* fontGroup = new QGroupBox("软件界面字体", this);
    (new QHBoxLayout(fontGroup))->addWidget(fontButton_);
    auto* sizeGroup = new QGroupBox("结果字体大小", this);
    auto* sizeRow = new QHBoxLayout(sizeGroup);
    sizeRow->addWidget(resultSize_, 1);
    sizeRow->addWidget(resultSizeEdit_);
    sizeRow->addWidget(new QLabel("%", sizeGroup));

    auto* right = new QVBoxLayout;
    right->addLayout(numbers);
    right->addWidget(fontGroup);
    right->addWidget(sizeGroup);
    auto* columns = new QHBoxLayout;
    columns->addLayout(boxes);
    columns->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
}

void SettingsDialog::showEvent(QShowEvent* event) {
    // The main window's font and position are read on every show, so a font saved earlier appears
    // here and the dialog is centred on the window's current geometry.
    setFont(main_.font());
    const QRect owner = main_.geometry();
    move(owner.center() - QPoint(width() / 2, height() / 2));
    // The controls are refilled on every show, discarding what a cancelled visit left in them;
    // without a file the message appears and the controls keep their values.
    if (const auto ini = IniFile::load(main_.settingsPath()))
        fill(dialog_choices(*ini));
    else
        showMessage(this, qs(missing_settings_message));
    QDialog::showEvent(event);
}

bool SettingsDialog::event(QEvent* event) {
    // Every activation, not only the first, moves the focus to the first check box.
    if (event->type() == QEvent::WindowActivate) saveFun_->setFocus();
    return QDialog::event(event);
}

void SettingsDialog::fill(const DialogChoices& choices) {
    saveFun_->setChecked(choices.save_fun);
    toolbar_->setChecked(choices.toolbar);
    menuPos_->setChecked(choices.menu_pos);
    winMax_->setChecked(choices.win_max);
    pos_->setChecked(choices.pos);
    rowNum_->setValue(choices.row_num);
    testDec_->setValue(choices.dec.test_dec);
    pDec_->setValue(choices.dec.p_dec);
    procDec_->setValue(choices.dec.proc_dec);
    // The slider is set first because its valueChanged rewrites the edit; the next line then puts
    // back the stored text. A stored "400" puts the slider at 300 and "abc", read as 0, puts it at
    // 50, while the edit shows the text unchanged.
    resultSize_->setValue(std::clamp(QString::fromStdString(choices.font_size_jg).toInt(), 50, 300));
    resultSizeEdit_->setText(QString::fromStdString(choices.font_size_jg));
}

DialogChoices SettingsDialog::choices() const {
    DialogChoices choices;
    choices.save_fun = saveFun_->isChecked();
    choices.toolbar = toolbar_->isChecked();
    choices.menu_pos = menuPos_->isChecked();
    choices.win_max = winMax_->isChecked();
    choices.pos = pos_->isChecked();
    choices.row_num = rowNum_->value();
    choices.dec = {testDec_->value(), pDec_->value(), procDec_->value()};
    // Without a pick, choices.font keeps its default value.
    if (chosenFont_) {
        const QFont& font = *chosenFont_;
        // The colour is not chosen in this dialog: the current setting's colour is carried over,
        // or 0 when there is none.
        choices.font = ChosenFont{font.family().toStdString(), pointSize(font),
                                  main_.settings().font_color.value_or(0),
                                  {font.bold(), font.italic(), font.underline(), font.strikeOut()}};
    }
    choices.font_size_jg = resultSizeEdit_->text().toStdString();
    return choices;
}

void SettingsDialog::chooseWindowFont() {
    bool ok = false;
    // The font dialog starts from the main window's font, not from an earlier pick.
    const QFont font = QFontDialog::getFont(&ok, main_.font(), this, "字体");
    if (ok) setChosenFont(font);
}

void SettingsDialog::setChosenFont(const QFont& font) {
    chosenFont_ = font;
    // The button draws its caption in the picked font.
    fontButton_->setFont(font);
}

void SettingsDialog::saveAndClose() {
    const DialogSave save = dialog_save(main_.settings(), choices(), main_.currentWindowState());
    // On a missing or unwritable file the dialog stays open with its values, and the main window
    // is not changed.
    switch (write_keys(main_.settingsPath(), save.writes)) {
    case WriteResult::Missing:
        showMessage(this, qs(missing_settings_message));
        return;
    case WriteResult::Failed:
        showMessage(this, qs(save_failed_message), MessageKind::Critical);
        return;
    case WriteResult::Written:
        break;
    }
    main_.applySettings(save.settings);
    // After applySettings the dialog takes the main window's font again, so a newly picked font
    // shows here too.
    if (chosenFont_) setFont(main_.font());
    // Only a message equal to saved_message is shown as information; any other is a warning.
    for (const std::string& message : save.messages)
        showMessage(this, QString::fromStdString(message),
                    message == saved_message ? MessageKind::Information : MessageKind::Warning);
    accept();
}

}  // namespace velmora
