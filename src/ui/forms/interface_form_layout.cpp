// How the parameter dialog looks, and which control calls which handler.

#include "ui/forms/interface_form.h"

#include "platform/format.h"
#include "ui/messages/catalogue.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QRadioButton>

namespace zembrolin {

namespace {

// In pixels. The width also serves to wrap the tile list before the dialog has its final size.
constexpr QSize LeastSize(503, 559);
constexpr int NumberWidthInDigits = 10;
constexpr int MostTileListLines = 3;

// Letters can still be typed, since AcceptChars stays true; they are refused when the number is
// taken.
void MakeNumeric(TEnhancedEdit* edit, int decimals)
{
    edit->SetAlignment(TAlignment::taRightJustify);
    edit->SetDigits(decimals);
    // The width of ten zeros in the edit's own font, with frame and margins included.
    edit->setFixedWidth(NumberWidthInDigits * edit->fontMetrics().horizontalAdvance('0'));
}

void MakeEditable(QComboBox* box, const QStringList& items)
{
    // Comes first, because a box has a completer only once it is editable.
    box->setEditable(true);
    // Typed text must not join the list: the separator is saved as a position in it.
    box->setInsertPolicy(QComboBox::NoInsert);
    // Without a completer the text stays as typed and is not extended to a list item.
    box->setCompleter(nullptr);
    box->addItems(items);
}

} // namespace

TFormStatusBar::TFormStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    FPanel->setIndent(6);
    addWidget(FPanel, 1);
}

void TInterfaceForm::FormCreate()
{
    // Widgets placed in this layout become children of FPanel, so disabling the panel disables
    // them too.
    auto* groups = new QVBoxLayout(FPanel);
    groups->addWidget(CreateExtentGroup());
    groups->addWidget(CreateParameterGroup());
    groups->addWidget(CreateFileGroup());
    groups->addStretch();
    groups->addLayout(CreateButtons());

    auto* window = new QVBoxLayout(this);
    // Without margins the status bar reaches the edges of the window; the panel's own layout keeps
    // its margins.
    window->setContentsMargins({});
    window->setSpacing(0);
    window->addWidget(FPanel, 1);
    window->addWidget(StatusBar1);

    // Built after the groups, because the two file type buttons exist only once CreateFileGroup
    // has run. The order follows the screen, so the factor of the radius formula comes before its
    // constant.
    const std::vector<QWidget*> tabStops = {edtMinTreeHeight,
                                            edTreeRadiusParam1,
                                            edTreeRadiusParam0,
                                            edNumCirclePoints,
                                            edtMinClearingArea,
                                            edtMinWoodedArea,
                                            FFileTypes.button(0),
                                            FFileTypes.button(1),
                                            edtNhmDir,
                                            edtNhmPrefix,
                                            cmbNhmSeparator,
                                            edtNhmSuffix,
                                            cmbNhmFileExt,
                                            btnCalculate,
                                            btnCancel,
                                            btnResetDefaultParameters};
    // Each call links one neighbour to the next, so the pairs must be set from first to last.
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        setTabOrder(tabStops[i - 1], tabStops[i]);
}

QWidget* TInterfaceForm::CreateExtentGroup()
{
    lblShapeName->setWordWrap(true);
    // Wrapping is also what lets ShowTileList ask for the height at a given width.
    lblTiles->setWordWrap(true);
    lblTiles->setAlignment(Qt::AlignTop);
    FTileListArea->setWidget(lblTiles);
    // The label takes the width of the area and wraps there, so a long list scrolls down and not
    // sideways.
    FTileListArea->setWidgetResizable(true);
    FTileListArea->setFrameShape(QFrame::NoFrame);
    FTileListArea->setFocusPolicy(Qt::NoFocus);

    auto* group = new QWidget;
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins({});
    grid->addWidget(lblXextent, 0, 0);
    grid->addWidget(lblYExtent, 0, 1);
    grid->addWidget(lblShapeName, 1, 0, 1, 2);
    grid->addWidget(lblTopLeftMapNr, 2, 0, 1, 2);
    grid->addWidget(FTileListArea, 3, 0, 1, 2);
    return group;
}

QWidget* TInterfaceForm::CreateParameterGroup()
{
    auto* group = new QFrame;
    group->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(0, 1);
    // Puts an edit in column 1 and its unit in column 2 of the given row; the caption in column 0
    // is added by the caller.
    const auto addNumber = [&](int row, TEnhancedEdit* edit, int decimals, const char* unit) {
        MakeNumeric(edit, decimals);
        grid->addWidget(edit, row, 1);
        grid->addWidget(new QLabel(unit), row, 2);
    };

    // Together with the edit in the next column this row reads as a formula: with 0.1 and 1.2
    // entered, "R = 0.1 * H + 1.2 (m)".
    auto* formula = new QHBoxLayout;
    MakeNumeric(edTreeRadiusParam1, 4);
    formula->addStretch();
    formula->addWidget(new QLabel("R = "));
    formula->addWidget(edTreeRadiusParam1);
    formula->addWidget(new QLabel("* H + "));

    grid->addWidget(lblMinTreeHeight, 0, 0);
    addNumber(0, edtMinTreeHeight, 2, "(m)");
    grid->addWidget(lblTreeRadiusParams, 1, 0, 1, 3);
    grid->addLayout(formula, 2, 0);
    addNumber(2, edTreeRadiusParam0, 4, "(m)");
    grid->addWidget(lblNumCirclePoints, 3, 0);
    // No decimals, because this edit is read as an integer and a decimal part would be refused.
    addNumber(3, edNumCirclePoints, 0, "");
    grid->addWidget(lblMinClearingArea, 4, 0);
    addNumber(4, edtMinClearingArea, 0, "(m2)");
    grid->addWidget(lblMinWoodedArea, 5, 0);
    addNumber(5, edtMinWoodedArea, 0, "(m2)");
    return group;
}

QWidget* TInterfaceForm::CreateFileGroup()
{
    auto* types = new QHBoxLayout(rgNhmFiletype);
    for (const TFileType type : {TFileType::Ascii, TFileType::Binary}) {
        auto* item = new QRadioButton;
        types->addWidget(item);
        // The ids double as TFileType values. FormCreate and SetCaptions fetch the buttons as 0
        // and 1, so Ascii must stay 0 and Binary 1.
        FFileTypes.addButton(item, static_cast<int>(type));
    }
    // A change toggles two buttons, one off and one on; the test runs the handler once. The signal
    // also comes when code checks a button, which LoadSettings relies on. None is checked yet, so
    // nothing runs before the calculation exists.
    connect(&FFileTypes, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            rgNhmFiletypeClick();
    });

    auto* directory = new QHBoxLayout;
    directory->addWidget(lblNhmDir);
    directory->addWidget(edtNhmDir);

    auto* group = new QFrame;
    group->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(group);
    column->addWidget(rgNhmFiletype);
    column->addLayout(directory);
    column->addWidget(lblNhmNomenclature);
    column->addLayout(CreateFileNameRow());
    column->addWidget(lblNhmExample);
    return group;
}

QLayout* TInterfaceForm::CreateFileNameRow()
{
    edtNhmPrefix->SetAlignment(TAlignment::taCenter);
    // The settings store the position in this list, so changing the order would give saved files
    // another separator. The first item means none.
    MakeEditable(cmbNhmSeparator, {"", "-", "_", "@", "#"});
    // UpdateFileExtension looks up ".txt" here, so it must stay in the list.
    MakeEditable(cmbNhmFileExt, {".asc", ".dat", ".grd", ".txt"});
    connect(edtNhmPrefix, &TEnhancedEdit::OnKeyUp, this, &TInterfaceForm::edtNhmPrefixKeyUp);
    connect(edtNhmSuffix, &TEnhancedEdit::OnKeyUp, this, &TInterfaceForm::edtNhmSuffixKeyUp);
    // activated reports only a choice by the user. Code that changes a box has to refresh the
    // example itself.
    for (QComboBox* box : {cmbNhmSeparator, cmbNhmFileExt})
        connect(box, &QComboBox::activated, this, &TInterfaceForm::cmbNhmSeparatorClick);

    // Captions stand in row 0 above the parts of the name in row 1, which run from left to right
    // as they do in the file name.
    auto* grid = new QGridLayout;
    grid->addWidget(lblNhmPrefix, 0, 0, Qt::AlignCenter);
    grid->addWidget(edtNhmPrefix, 1, 0);
    grid->addWidget(lblMapNumber, 0, 1, Qt::AlignCenter);
    // Four places for the sheet number, and two below for the tile number, as in the format of the
    // example.
    grid->addWidget(new QLabel("xxxx"), 1, 1, Qt::AlignCenter);
    grid->addWidget(cmbNhmSeparator, 1, 2);
    grid->addWidget(lblTileNumber, 0, 3, Qt::AlignCenter);
    grid->addWidget(new QLabel("yy"), 1, 3, Qt::AlignCenter);
    grid->addWidget(lblNhmSuffix, 0, 4, Qt::AlignCenter);
    grid->addWidget(edtNhmSuffix, 1, 4);
    grid->addWidget(cmbNhmFileExt, 1, 5);
    return grid;
}

QLayout* TInterfaceForm::CreateButtons()
{
    btnCalculate->setDefault(true); // or Qt would give Cancel the look of the main button
    connect(btnCalculate, &QPushButton::clicked, this, &TInterfaceForm::btnCalculateClick);
    // reject ends in done, so leaving by Cancel saves the entries as well.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnResetDefaultParameters, &QPushButton::clicked, this,
            &TInterfaceForm::btnResetDefaultParametersClick);

    auto* grid = new QGridLayout;
    grid->setColumnStretch(0, 1);
    grid->addWidget(btnCalculate, 0, 0);
    grid->addWidget(btnCancel, 0, 1);
    grid->addWidget(btnResetDefaultParameters, 1, 0, 1, 2);
    return grid;
}

// Called at each ShowModal, after the language is set, since both the texts and the extent may
// differ from the last time.
void TInterfaceForm::SetCaptions()
{
    setWindowTitle(DisplayText(MsgDialogTitle));
    // Pairs each label with its text, so that the conversion for display stands in one place, the
    // loop below.
    const std::pair<QLabel*, std::string> labels[] = {
        {lblXextent, Format("x: %d - %d", FXMin, FXMax)},
        {lblYExtent, Format("y: %d - %d", FYMin, FYMax)},
        {lblShapeName, Format("Shapefile: %s", FShapefileName)},
        {lblMinTreeHeight, MsgLblMinTreeHeight},
        {lblTreeRadiusParams, MsgLblTreeRadiusParams},
        {lblNumCirclePoints, MsgLblNumCirclePoints},
        {lblMinClearingArea, MsgLblMinClearingArea},
        {lblMinWoodedArea, MsgLblMinWoodedArea},
        {lblNhmDir, MsgLblNhmDir},
        {lblNhmNomenclature, MsgLblNhmNomenclature},
        {lblNhmPrefix, MsgLblNhmPrefix},
        {lblMapNumber, MsgLblMapNumber},
        {lblTileNumber, MsgLblTileNumber},
        {lblNhmSuffix, MsgLblNhmSuffix}};
    for (const auto& [label, text] : labels)
        label->setText(DisplayText(text));

    rgNhmFiletype->setTitle(DisplayText(MsgLblNhmFiletype));
    // The ids given in CreateFileGroup: 0 is ASCII and 1 is binary.
    FFileTypes.button(0)->setText(DisplayText(MsgItemAsciiFiles));
    FFileTypes.button(1)->setText(DisplayText(MsgItemBinaryFiles));
    btnCalculate->setText(DisplayText(MsgBtnCalculate));
    btnCancel->setText(DisplayText(MsgBtnCancel));
    btnResetDefaultParameters->setText(DisplayText(MsgBtnResetDefaults));
}

void TInterfaceForm::ShowTileList()
{
    // The list has no blanks; a space without width lets the line break after each comma.
    lblTiles->setText(
        DisplayText(MsgTilesPrefix + FCalculation->FTiles.FTileList).replace(",", ",\u200B"));
    // The label has no final width yet, so the least width less both side margins is used: with
    // margins of 9, 503 - 18 = 485.
    const int width = LeastSize.width() - 2 * FPanel->layout()->contentsMargins().left();
    // A short list gets just the height it needs, a longer one three lines and scrolling. At a
    // line spacing of 16 the limit is 48.
    FTileListArea->setFixedHeight(
        std::min(lblTiles->heightForWidth(width), MostTileListLines * fontMetrics().lineSpacing()));
}

void TInterfaceForm::FitToContents()
{
    // The width is settled first, because the height of the wrapped labels depends on it.
    const int width = std::max(LeastSize.width(), minimumSizeHint().width());
    // heightForWidth gives -1 when no height depends on the width; the least height covers that
    // case too.
    resize(width, std::max(LeastSize.height(), heightForWidth(width)));
    // Comes after resize, as the centred position depends on the size.
    CentreOnScreen(*this);
}

} // namespace zembrolin
