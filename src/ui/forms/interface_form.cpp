// What the parameter dialog does.

#include "ui/forms/interface_form.h"

#include "platform/finally.h"
#include "platform/format.h"
#include "platform/paths.h"
#include "ui/forms/screen_cursor.h"
#include "ui/messages/catalogue.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>

#include <concepts>

namespace zembrolin {

namespace {

// Writes the field only when the text is a number. CheckValue runs first, for it refreshes Value,
// and on failure it moves the focus to the edit even when silent.
template <std::floating_point TNumber>
bool TakeNumber(TEnhancedEdit& edit, TNumber& field)
{
    if (!edit.CheckValue(true))
        return false;
    field = static_cast<TNumber>(edit.Value());
    return true;
}

bool TakeNumber(TEnhancedEdit& edit, int& field)
{
    if (!edit.CheckValueInt(true))
        return false;
    field = edit.ValueInt();
    return true;
}

} // namespace

// Only the controls and their layout are made here. Texts and values wait for ShowModal, when the
// public fields have been filled.
TInterfaceForm::TInterfaceForm()
{
    FormCreate();
}

void TInterfaceForm::ShowModal()
{
    FormActivate();
    RunModal(*this);
}

void TInterfaceForm::FormActivate()
{
    FResult = ResultNotRun;
    FSettingsDir = ExtractFileDir(FShapefileName);
    // This must exist before SetDefaultParameters: checking a file type there runs
    // rgNhmFiletypeClick, which reads the calculation for the example name.
    FCalculation = std::make_unique<TWoodedAreaCalculation>();
    // The language is chosen before the captions are fetched.
    SetLanguage(SelectLanguage());
    SetCaptions();
    SetDefaultParameters();

    lblTopLeftMapNr->setText(
        DisplayText(Format(MsgTopLeftTileFmt, FCalculation->TileIdAt(FXMin, FYMax))));
    FCalculation->SetExtent(FXMin, FYMax, FXMax, FYMin);
    ShowTileList();

    LoadSettings();
    // Texts set by code cause no OnKeyUp, so the example has to be refreshed by hand once all its
    // parts are in place.
    UpdateNhmExample();
    FitToContents();
    btnCalculate->setFocus();
}

// Buttons, Esc and the window's close box all end here. A disabled panel marks a run in progress.
void TInterfaceForm::done(int result)
{
    if (!FPanel->isEnabled())
        return; // a run cannot be cancelled
    if (FCalculation)
        FormClose();
    QDialog::done(result);
}

void TInterfaceForm::FormClose()
{
    // The entries are read from the controls and saved before the calculation goes. A failed save
    // is reported but does not keep the dialog open.
    SaveSettings();
    FCalculation.reset();
}

void TInterfaceForm::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the button that has the focus, and no other.
    if (event->matches(QKeySequence::Cancel))
        QDialog::keyPressEvent(event);
}

void TInterfaceForm::btnResetDefaultParametersClick()
{
    SetDefaultParameters();
    UpdateNhmExample();
}

void TInterfaceForm::rgNhmFiletypeClick()
{
    UpdateFileExtension();
    UpdateNhmExample();
}

void TInterfaceForm::SetDefaultParameters()
{
    TSettings defaults;
    defaults.NhmDirectory = "MNA_laser\\MNH";
    ShowSettings(defaults);
    // The extension is not among the settings shown or saved, so it starts from the file type each
    // time.
    UpdateFileExtension();
}

void TInterfaceForm::LoadSettings()
{
    TSettings settings = ReadSettings(FSettingsDir);
    // ShowSettings uses the button of this id without a test, so an unknown id is replaced first.
    if (!FFileTypes.button(settings.FileType))
        settings.FileType = TSettings().FileType;
    // A separator that was typed and is not in the list is saved as -1, and comes back here as the
    // default.
    if (settings.NhmSeparator < 0 || settings.NhmSeparator >= cmbNhmSeparator->count())
        settings.NhmSeparator = TSettings().NhmSeparator;
    // The extension follows through the toggle signal if the type differs from the default; if it
    // does not, the extension set with the defaults still fits.
    ShowSettings(settings);
}

void TInterfaceForm::ShowSettings(const TSettings& settings)
{
    edtMinTreeHeight->SetValue(settings.MinTreeHeight);
    edTreeRadiusParam0->SetValue(settings.TreeRadiusParam0);
    edTreeRadiusParam1->SetValue(settings.TreeRadiusParam1);
    edNumCirclePoints->SetValueInt(settings.NumCirclePoints);
    edtMinClearingArea->SetValue(settings.MinClearingArea);
    edtMinWoodedArea->SetValue(settings.MinWoodedArea);
    FFileTypes.button(settings.FileType)->setChecked(true);
    edtNhmDir->setText(QString::fromStdString(settings.NhmDirectory));
    edtNhmPrefix->setText(QString::fromStdString(settings.NhmPrefix));
    cmbNhmSeparator->setCurrentIndex(settings.NhmSeparator);
    edtNhmSuffix->setText(QString::fromStdString(settings.NhmSuffix));
}

TSettings TInterfaceForm::EnteredSettings()
{
    // A mistyped number leaves the saved one alone: as 0 it would pass the next run's check.
    TSettings settings = ReadSettings(FSettingsDir);
    TakeNumber(*edtMinTreeHeight, settings.MinTreeHeight);
    TakeNumber(*edTreeRadiusParam0, settings.TreeRadiusParam0);
    TakeNumber(*edTreeRadiusParam1, settings.TreeRadiusParam1);
    TakeNumber(*edNumCirclePoints, settings.NumCirclePoints);
    TakeNumber(*edtMinClearingArea, settings.MinClearingArea);
    TakeNumber(*edtMinWoodedArea, settings.MinWoodedArea);
    settings.FileType = FFileTypes.checkedId();
    settings.NhmDirectory = edtNhmDir->text().toStdString();
    settings.NhmPrefix = edtNhmPrefix->text().toStdString();
    // The box is editable, so the position is looked up from the text shown. Text that is not in
    // the list gives -1.
    settings.NhmSeparator = cmbNhmSeparator->findText(cmbNhmSeparator->currentText());
    settings.NhmSuffix = edtNhmSuffix->text().toStdString();
    return settings;
}

void TInterfaceForm::SaveSettings()
{
    if (!FSaveSettings)
        return;
    try {
        WriteSettings(FSettingsDir, EnteredSettings());
    } catch (const std::exception& error) {
        // After one failed write this object neither tries again nor repeats the message.
        FSaveSettings = false;
        Alert(MsgIniWriteError + "\r" + MsgErrorMessage + "\r" + error.what());
    }
}

void TInterfaceForm::UpdateFileExtension()
{
    const bool ascii = FileType() == TFileType::Ascii;
    cmbNhmFileExt->setEnabled(ascii);
    cmbNhmFileExt->setCurrentIndex(cmbNhmFileExt->findText(".txt"));
    // ".flt" is not in the list, so it is put into the disabled box as plain text.
    if (!ascii)
        cmbNhmFileExt->setEditText(".flt");
}

void TInterfaceForm::UpdateNhmExample()
{
    std::string name;
    if (FCalculation->FTilesReady) {
        const TTile& tile = FCalculation->FTiles.GetTile(0, 0);
        // Sheet 1234, separator "_" and tile 12 with ".txt" and no prefix or suffix give
        // "1234_12.txt".
        name =
            Format("%s%4d%s%2d%s%s", edtNhmPrefix->text().toStdString(), tile.FSheetNumber,
                   cmbNhmSeparator->currentText().toStdString(), tile.FTileNumber,
                   edtNhmSuffix->text().toStdString(), cmbNhmFileExt->currentText().toStdString());
    }
    lblNhmExample->setText(DisplayText(MsgExamplePrefix + name));
}

void TInterfaceForm::btnCalculateClick()
{
    // Set first, so that a refused number, a false return or an exception all leave the press
    // counted as failed.
    FResult = ResultFailed;
    try {
        if (!StartCalculation())
            return;
        // Copied before accept, because closing destroys the calculation.
        FResult = FCalculation->FResult;
        accept();
    } catch (const EAbort&) {
        // The user has been told.
    } catch (const std::exception& error) {
        MessageDlg(error.what());
    }
}

bool TInterfaceForm::StartCalculation()
{
    // Checked while the panel is still enabled and before unlock exists, so the refused edit keeps
    // the focus it was given.
    if (!TakeNumbers()) {
        ShowMessage(MsgInvalidNumber);
        return false;
    }
    // Must come before SetDirectories, whose extension for binary tiles would otherwise be
    // overwritten.
    TakeFileNames();

    const TCursorScope cursor(crHourGlass);
    // Runs at every exit, exceptions included, and before the caller reaches accept, which done
    // would ignore while the panel is disabled.
    const TFinally unlock([this] {
        QCoreApplication::processEvents(); // what was clicked or typed meanwhile comes to nothing
        FPanel->setEnabled(true);
        btnCalculate->setFocus();
    });
    FPanel->setEnabled(false);
    // Paints the disabled panel at once, before the computation starts.
    repaint();

    FCalculation->FArcGisVersion = FArcGisVersion;
    FCalculation->SetDirectories(FShapefileName);
    FCalculation->SetOutputFiles(FShapefileName);
    FCalculation->FStatusBar = StatusBar1;
    return FCalculation->FTilesReady && FCalculation->ProcessTiles();
}

// The first edit that holds no number takes the focus.
bool TInterfaceForm::TakeNumbers()
{
    // The chain stops at the first failure, so no later edit can take the focus away. Numbers
    // before it have already been stored.
    return TakeNumber(*edtMinTreeHeight, FCalculation->FMinTreeHeight) &&
           TakeNumber(*edTreeRadiusParam1, FCalculation->FTreeRadiusParam1) &&
           TakeNumber(*edTreeRadiusParam0, FCalculation->FTreeRadiusParam0) &&
           TakeNumber(*edNumCirclePoints, FCalculation->FNumCirclePoints) &&
           TakeNumber(*edtMinClearingArea, FCalculation->FMinClearingArea) &&
           TakeNumber(*edtMinWoodedArea, FCalculation->FMinWoodedArea);
}

void TInterfaceForm::TakeFileNames()
{
    FCalculation->FNhmFiletype = FileType();
    FCalculation->FNhmDir = edtNhmDir->text().toStdString();
    FCalculation->FNhmPrefix = edtNhmPrefix->text().toStdString();
    // The run takes the separator as text, so one typed by hand works although the settings cannot
    // store it.
    FCalculation->FNhmSeparator = cmbNhmSeparator->currentText().toStdString();
    FCalculation->FNhmSuffix = edtNhmSuffix->text().toStdString();
    // For binary tiles SetDirectories replaces it.
    FCalculation->FNhmFileExt = cmbNhmFileExt->currentText().toStdString();
}

} // namespace zembrolin
