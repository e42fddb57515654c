#pragma once

#include <QString>
#include <functional>
#include <optional>

// The path to the knock-out program's data as the tables store it: Windows form, ending in a
// backslash ("C:\EXTERNE_V_ERGEBNISANZEIGE\", "\\PC2\EXTERNE_v_ERGEBNISANZEIGE\"). These are the
// text rules every page applies to it; files are reached through platform::existingLocalPath.
namespace bridge {

// `daten` of f_vari_g holds at most this many characters; a longer path is stored cut.
inline constexpr int kPathWidth = 200;

// The display folder as the search help stores it (capital V).
inline constexpr const char* kDisplayPathUpper = "C:\\EXTERNE_V_ERGEBNISANZEIGE\\";
// The display folder as the program writes into it.
inline constexpr const char* kDisplayPath = "C:\\EXTERNE_v_ERGEBNISANZEIGE\\";
// Where draw files go when the knock-out data come from a display folder or another PC.
inline constexpr const char* kDrawCopyFolder =
    "C:\\EXTERNE_v_ERGEBNISANZEIGE\\vom__RUV__erzeugte__KO-Endrunden\\";
// The subfolder of the knock-out program's own folder for draw files.
inline constexpr const char* kDrawSubfolder = "ruv__n__ko\\";

// The path box's text trimmed, with "\" appended when it is not empty and lacks one.
QString pathInUse(const QString& boxText);

bool isNetworkPath(const QString& path);  // begins with "\\"
// Begins, in any letter case, with "C:\EXTERNE_v_ERGEBNISANZEIGE".
bool isLocalDisplayPath(const QString& path);
// A network path or this PC's display folder: where the knock-out program's copies lie.
bool isDisplayOrNetworkPath(const QString& path);
// Contains "EXTERNE" and "ERGEBNISANZEIGE" in any letter case: the data are the "_ext_" copies.
bool namesDisplayCopies(const QString& path);

// The machine part of a network path: from its third character up to the next backslash.
QString machineOf(const QString& networkPath);
// Whether the network path points at this computer: its whole machine part equals the name,
// letter case included. An empty name matches nothing.
bool isThisComputer(const QString& networkPath, const QString& machineName);

// The folder of a file path, with its final backslash.
QString folderOf(const QString& filePath);

// How the knock-out data are reached: in the knock-out program's own folder, through this PC's
// display folder (or a share of this PC), or through the display folder of another PC.
enum class PathKind { Direct, Own, Foreign };

struct PathChoice {
    QString path;  // to store, with its final backslash
    PathKind kind;
};

// The search help's decision on a picked file (Windows form). holdsKoTeiln tells whether a folder
// holds "KO_Teiln.dbf". No value: the file fits no form and is refused.
std::optional<PathChoice> pathForm(const QString& pickedFile, const QString& machineName,
                                   const std::function<bool(const QString& folder)>& holdsKoTeiln);

}  // namespace bridge
