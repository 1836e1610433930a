/*
 * Collects the parameters of a computation in a modal dialog and runs the computation from there.
 * ShowModal creates the calculation and fills the controls, first with defaults and then with the
 * saved settings. The calculate button copies the entries into the calculation and starts it, and
 * done saves the entries and destroys the calculation. The handlers that read FCalculation
 * therefore work only between these two points. The constructor arranges the controls, which the
 * member initialisers have already created.
 */
#pragma once

#include "ui/forms/enhanced_edit.h"
#include "ui/forms/widgets.h"
#include "ui/settings/settings.h"
#include "woodedarea/calculation.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QScrollArea>
#include <QStatusBar>

namespace zembrolin {

/// The status bar that the dialog lends to the computation.
class TFormStatusBar final : public QStatusBar, public TStatusBar {
public:
    explicit TFormStatusBar(QWidget* parent);

    void SetText(const std::string& text) override { FPanel->setText(DisplayText(text)); }
    // Paints at once instead of waiting for the event loop, so progress shows while the
    // computation keeps the thread busy.
    void Repaint() override { repaint(); }

private:
    // The label that carries the text; not the dialog's FPanel, which is another widget.
    QLabel* const FPanel = NewLabel(this, "");
};

/// The dialog in which the user sets the parameters and starts the computation.
///
/// Fill the public fields, call ShowModal and read FResult. The parameters come from the settings
/// file beside the parcels and go back to it however the dialog is closed.
class TInterfaceForm : public QDialog {
public:
    TInterfaceForm();

    /// The extent to compute, in whole metres.
    int FXMin = 0;
    int FXMax = 0;
    int FYMin = 0;
    int FYMax = 0;
    // The file of the parcels. Its folder holds the settings, and the calculation gets its
    // directories and output files from this name.
    std::string FShapefileName;
    double FArcGisVersion = 0;

    /// ResultNotRun until the calculate button is pressed, and then how its last press ended.
    int FResult = ResultNotRun;

    // Returns when the dialog has closed. Each call resets FResult and starts with a new
    // calculation.
    void ShowModal();
    // Does nothing during a run; otherwise saves the entries, for Cancel as well, and closes.
    void done(int result) override;

protected:
    // Lets only the cancel keys through to QDialog, which would answer Enter by pressing the
    // default button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // interface_form_layout.cpp
    void FormCreate();
    // The Create functions return objects without a parent; the layout that takes them in
    // FormCreate or CreateFileGroup gives them one.
    QWidget* CreateExtentGroup();
    QWidget* CreateParameterGroup();
    QWidget* CreateFileGroup();
    QLayout* CreateFileNameRow();
    QLayout* CreateButtons();
    void SetCaptions();
    void ShowTileList();
    void FitToContents();

    // interface_form.cpp
    void FormActivate();
    void FormClose();
    void btnCalculateClick();
    void btnResetDefaultParametersClick();
    // Runs when the type changes, by click or by code, and needs FCalculation.
    void rgNhmFiletypeClick();
    void edtNhmPrefixKeyUp() { UpdateNhmExample(); }
    void edtNhmSuffixKeyUp() { UpdateNhmExample(); }
    // Serves the extension box as well.
    void cmbNhmSeparatorClick() { UpdateNhmExample(); }

    void SetDefaultParameters();
    void LoadSettings();
    void SaveSettings();
    void ShowSettings(const TSettings& settings);
    // More than a getter: it reads the settings file, and an edit without a number takes the
    // focus.
    TSettings EnteredSettings();
    void UpdateFileExtension();
    void UpdateNhmExample();
    bool StartCalculation();
    bool TakeNumbers();
    void TakeFileNames();
    // The button ids are the TFileType values. One button must be checked, or the id is -1;
    // ShowSettings sees to that.
    TFileType FileType() const { return static_cast<TFileType>(FFileTypes.checkedId()); }

    // Null before ShowModal and again after done.
    std::unique_ptr<TWoodedAreaCalculation> FCalculation;
    std::string FSettingsDir;
    // Turns false for good when writing the settings fails.
    bool FSaveSettings = true;

    /// All controls but the status bar; disabled during a run.
    QWidget* const FPanel = new QWidget(this);

    // The controls from here on are created with FPanel as parent, so they must stay declared
    // after it.
    QLabel* const lblXextent = NewLabel(FPanel, "lblXextent");
    QLabel* const lblYExtent = NewLabel(FPanel, "lblYExtent");
    QLabel* const lblShapeName = NewLabel(FPanel, "lblShapeName");
    QLabel* const lblTopLeftMapNr = NewLabel(FPanel, "lblTopLeftMapNr");
    QScrollArea* const FTileListArea = new QScrollArea(FPanel);
    QLabel* const lblTiles = NewLabel(FPanel, "lblTiles");

    QLabel* const lblMinTreeHeight = NewLabel(FPanel, "lblMinTreeHeight");
    QLabel* const lblTreeRadiusParams = NewLabel(FPanel, "lblTreeRadiusParams");
    QLabel* const lblNumCirclePoints = NewLabel(FPanel, "lblNumCirclePoints");
    QLabel* const lblMinClearingArea = NewLabel(FPanel, "lblMinClearingArea");
    QLabel* const lblMinWoodedArea = NewLabel(FPanel, "lblMinWoodedArea");
    TEnhancedEdit* const edtMinTreeHeight = NewWidget<TEnhancedEdit>(FPanel, "edtMinTreeHeight");
    TEnhancedEdit* const edTreeRadiusParam1 =
        NewWidget<TEnhancedEdit>(FPanel, "edTreeRadiusParam1");
    TEnhancedEdit* const edTreeRadiusParam0 =
        NewWidget<TEnhancedEdit>(FPanel, "edTreeRadiusParam0");
    TEnhancedEdit* const edNumCirclePoints = NewWidget<TEnhancedEdit>(FPanel, "edNumCirclePoints");
    TEnhancedEdit* const edtMinClearingArea =
        NewWidget<TEnhancedEdit>(FPanel, "edtMinClearingArea");
    TEnhancedEdit* const edtMinWoodedArea = NewWidget<TEnhancedEdit>(FPanel, "edtMinWoodedArea");

    QGroupBox* const rgNhmFiletype = NewWidget<QGroupBox>(FPanel, "rgNhmFiletype");
    // Filled in CreateFileGroup; it tracks the choice, while the layout places the buttons.
    QButtonGroup FFileTypes;
    QLabel* const lblNhmDir = NewLabel(FPanel, "lblNhmDir");
    QLineEdit* const edtNhmDir = NewWidget<QLineEdit>(FPanel, "edtNhmDir");
    QLabel* const lblNhmNomenclature = NewLabel(FPanel, "lblNhmNomenclature");
    QLabel* const lblNhmPrefix = NewLabel(FPanel, "lblNhmPrefix");
    QLabel* const lblMapNumber = NewLabel(FPanel, "lblMapNumber");
    QLabel* const lblTileNumber = NewLabel(FPanel, "lblTileNumber");
    QLabel* const lblNhmSuffix = NewLabel(FPanel, "lblNhmSuffix");
    TEnhancedEdit* const edtNhmPrefix = NewWidget<TEnhancedEdit>(FPanel, "edtNhmPrefix");
    QComboBox* const cmbNhmSeparator = NewWidget<QComboBox>(FPanel, "cmbNhmSeparator");
    TEnhancedEdit* const edtNhmSuffix = NewWidget<TEnhancedEdit>(FPanel, "edtNhmSuffix");
    QComboBox* const cmbNhmFileExt = NewWidget<QComboBox>(FPanel, "cmbNhmFileExt");
    QLabel* const lblNhmExample = NewLabel(FPanel, "lblNhmExample");

    QPushButton* const btnCalculate =
        NewButton(FPanel, "btnCalculate", QStyle::SP_DialogApplyButton);
    QPushButton* const btnCancel = NewButton(FPanel, "btnCancel", QStyle::SP_DialogCancelButton);
    QPushButton* const btnResetDefaultParameters =
        NewButton(FPanel, "btnResetDefaultParameters", QStyle::SP_BrowserReload);
    TFormStatusBar* const StatusBar1 = NewWidget<TFormStatusBar>(this, "StatusBar1");
};

} // namespace zembrolin
