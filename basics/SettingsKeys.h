/*
 * Names the entries of the settings store once, so that the typed accessors and callers by key
 * spell them alike. The strings are what is saved: changing one leaves the value stored under the
 * old name unread, and the default appears instead.
 */
#pragma once

// Keys of the settings store; a "/" is a group separator.
namespace settings_keys {

// Lower and mixed case must stay as they are, since some QSettings back ends tell them apart.
inline constexpr char showPageNumbers[] = "showpagenumbers";
inline constexpr char showPageFrames[] = "showpageframes";
inline constexpr char showPageTops[] = "showpagetops";
inline constexpr char showPagePreviews[] = "showpagepreviews";
// Settings::set() compares against this key to drop the cached unit, so a write by key must use it
// too.
inline constexpr char measurement[] = "measurement";
inline constexpr char checkUpdatesDisabled[] = "CheckUpdatesDisabled";
inline constexpr char checkForUpdates[] = "CheckForUpdates";
inline constexpr char checkForUpdatesIncludingBetas[] = "CheckForUpdatesIncludingBetas";
inline constexpr char lastUpdateChecked[] = "LastUpdateChecked";
inline constexpr char mainWindowGeometry[] = "MainWindow/MainWindowGeometry";
// The stored name ends in "Frame", while the property and its signal say "Geometry".
inline constexpr char shuffleEditorGeometry[] = "ShuffleEditor/ShuffleEditorFrame";
inline constexpr char outputFilePrefix[] = "OutputFile/OutputFilePrefix";
inline constexpr char outputFileSuffix[] = "OutputFile/OutputFileSuffix";
inline constexpr char batchPresetPath[] = "BatchPresetPath";
inline constexpr char batchOutputFolder[] = "BatchOutputFolder";
inline constexpr char batchOutputTemplate[] = "BatchOutputTemplate";
inline constexpr char developerMode[] = "DeveloperMode";
inline constexpr char language[] = "Language";
inline constexpr char presetsFolderPath[] = "PresetsFolderPath";
inline constexpr char imposedFolderPath[] = "ImposedFolderPath";
inline constexpr char startupPreset[] = "StartupPreset";

// Used by key only.
inline constexpr char recentFiles[] = "mru";
inline constexpr char runPreflightOnImposition[] = "RunPreflightOnImposition";
inline constexpr char previewTwoPages[] = "PreviewTwoPages";
// This name and the next two are ones macOS itself looks up in an application's defaults, so their
// spelling is fixed.
inline constexpr char disabledDictationMenuItem[] = "NSDisabledDictationMenuItem";
inline constexpr char disabledCharacterPaletteMenuItem[] = "NSDisabledCharacterPaletteMenuItem";
inline constexpr char showScrollBars[] = "AppleShowScrollBars";
inline constexpr char updateServiceUrl[] = "UpdateServiceUrl";
// The maker's website, from which the help links are built.
inline constexpr char websiteUrl[] = "WebsiteUrl";
// Folders of the Acrobat application bundles the plug-in installer offers.
inline constexpr char acrobatInstallations[] = "AcrobatInstallations";

} // namespace settings_keys
