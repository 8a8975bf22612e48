#include "platform/datei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdlib>

namespace {
QString grundVon(int fehler) {
    switch (fehler) {
        case ENOENT:
            return QStringLiteral("Der Ordner fehlt.");
        case ENOTDIR:
            return QStringLiteral("Ein Teil des Pfades ist kein Ordner.");
        case EACCES:
        case EPERM:
            return QStringLiteral("Keine Berechtigung.");
        case ENOSPC:
        case EDQUOT:
            return QStringLiteral("Der Datenträger ist voll.");
        case EROFS:
            return QStringLiteral("Der Datenträger ist schreibgeschützt.");
        case EISDIR:
            return QStringLiteral("Das ist ein Ordner.");
        case ENAMETOOLONG:
            return QStringLiteral("Der Name ist zu lang.");
        case ELOOP:
            return QStringLiteral("Der Name führt über zu viele Verknüpfungen.");
        default:
            return QStringLiteral("Die Datei ließ sich nicht schreiben.");
    }
}

// Why a name that is there is not an ordinary file to read.
QString keineDatei(mode_t art) {
    if (S_ISDIR(art)) return QStringLiteral("das ist ein Ordner.");
    if (S_ISFIFO(art)) return QStringLiteral("das ist keine gewöhnliche Datei, sondern eine Pipe.");
    if (S_ISCHR(art) || S_ISBLK(art))
        return QStringLiteral("das ist keine gewöhnliche Datei, sondern ein Gerät.");
    return QStringLiteral("das ist keine gewöhnliche Datei.");
}

QString lesegrundVon(int fehler) {
    switch (fehler) {
        case EACCES:
        case EPERM:
            return QStringLiteral("keine Berechtigung, die Datei zu lesen.");
        case ENOTDIR:
            return QStringLiteral("ein Teil des Pfades ist kein Ordner.");
        case ELOOP:
            return QStringLiteral("der Name führt über zu viele Verknüpfungen.");
        default:
            return QStringLiteral("die Datei lässt sich nicht lesen.");
    }
}

bool alles(int fd, const QByteArray& daten) {
    for (qsizetype geschrieben = 0; geschrieben < daten.size();) {
        const ssize_t n =
            ::write(fd, daten.constData() + geschrieben, std::size_t(daten.size() - geschrieben));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        geschrieben += n;
    }
    return true;
}
}  // namespace

bool dateiSchreiben(const QByteArray& pfad, const QByteArray& daten, QString& grund) {
    if (pfad.isEmpty() || pfad.contains('\0')) {
        grund = QStringLiteral("Der Name ist leer.");
        return false;
    }
    // What stands under the name itself: only an ordinary file is replaced. A link is
    // never written through (another user may have planted it to a file of ours), nor
    // replaced; a folder, a device or a pipe stays as it is.
    struct stat vorher {
    }, ziel{};
    const bool gab = ::lstat(pfad.constData(), &vorher) == 0;
    if (gab && S_ISLNK(vorher.st_mode)) {
        grund =
            ::stat(pfad.constData(), &ziel) == 0
                ? QStringLiteral("Das ist eine Verknüpfung; sie und ihr Ziel bleiben unberührt.")
            : errno == ELOOP
                ? grundVon(ELOOP)
                : QStringLiteral("Die Verknüpfung zeigt auf nichts; sie bleibt unberührt.");
        return false;
    }
    if (gab && S_ISDIR(vorher.st_mode)) {
        grund = QStringLiteral("Das ist ein Ordner.");
        return false;
    }
    if (gab && !S_ISREG(vorher.st_mode)) {
        grund = QStringLiteral(
            "Das ist keine gewöhnliche Datei (ein Gerät oder eine Pipe); "
            "sie bleibt unberührt.");
        return false;
    }
    // A file we may not write stays, though the folder would let us put another in its
    // place: read-only for everyone (root too), or not ours to write.
    if (gab && (!(vorher.st_mode & 0222) || ::access(pfad.constData(), W_OK) != 0)) {
        grund = grundVon(EACCES);
        return false;
    }
    // A short temporary name in the same folder: the name itself may be as long as the
    // file system allows. The rename replaces whatever then stands under the name, a link
    // put there meanwhile too, and never writes into what that leads to.
    const qsizetype schnitt = pfad.lastIndexOf('/');
    QByteArray vorlage =
        (schnitt < 0 ? QByteArray() : pfad.left(schnitt + 1)) + ".phasenlauf-XXXXXX";
    const int fd = ::mkstemp(vorlage.data());
    if (fd < 0) {
        grund = grundVon(errno);
        return false;
    }
    // The new file keeps the old one's permissions, or gets the usual ones.
    mode_t maske = ::umask(0);
    ::umask(maske);
    const mode_t rechte = gab ? (vorher.st_mode & 07777) : (0666 & ~maske);
    bool gut = alles(fd, daten) && ::fchmod(fd, rechte) == 0 && ::fsync(fd) == 0;
    int fehler = errno;
    gut = ::close(fd) == 0 && gut;
    if (gut && ::rename(vorlage.constData(), pfad.constData()) != 0) {
        gut = false;
        fehler = errno;
    }
    if (!gut) {
        ::unlink(vorlage.constData());
        grund = grundVon(fehler);
    }
    return gut;
}

bool ordnerAnlegen(const QByteArray& pfad, QString& grund) {
    if (pfad.isEmpty() || pfad.contains('\0')) {
        grund = QStringLiteral("Der Name ist leer.");
        return false;
    }
    // Each folder from the top; one that is there is taken as it is.
    for (qsizetype ende = pfad.indexOf('/', 1);; ende = pfad.indexOf('/', ende + 1)) {
        const QByteArray teil = ende < 0 ? pfad : pfad.left(ende);
        if (!teil.endsWith('/') && ::mkdir(teil.constData(), 0777) != 0) {
            const int fehler = errno;
            struct stat s {};
            if (fehler != EEXIST) {
                grund = grundVon(fehler);
                return false;
            }
            if (::stat(teil.constData(), &s) != 0 || !S_ISDIR(s.st_mode)) {
                grund = QStringLiteral("„%1“ ist kein Ordner.").arg(QFile::decodeName(teil));
                return false;
            }
        }
        if (ende < 0) return true;
    }
}

Gelesen dateiLesen(const QByteArray& pfad, qint64 hoechstens, QByteArray& daten, QString& grund) {
    daten.clear();
    struct stat s {};
    if (pfad.isEmpty() || pfad.contains('\0') || ::stat(pfad.constData(), &s) != 0) {
        if (pfad.isEmpty() || pfad.contains('\0') || errno == ENOENT) return Gelesen::fehlt;
        grund = lesegrundVon(errno);
        return Gelesen::nein;
    }
    // A pipe would block the open, a device could read for ever: not opened at all. The
    // name may change in between: O_NONBLOCK keeps the open from waiting, and what counts
    // is what was opened.
    if (!S_ISREG(s.st_mode)) {
        grund = keineDatei(s.st_mode);
        return Gelesen::nein;
    }
    const int fd = ::open(pfad.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        grund = lesegrundVon(errno);
        return Gelesen::nein;
    }
    const auto nein = [&](const QString& warum) {
        ::close(fd);
        daten.clear();
        grund = warum;
        return Gelesen::nein;
    };
    if (::fstat(fd, &s) != 0) return nein(lesegrundVon(errno));
    if (!S_ISREG(s.st_mode)) return nein(keineDatei(s.st_mode));
    const QString zuGross =
        QStringLiteral("die Datei ist größer als %1.")
            .arg(hoechstens % 1024 == 0 ? QStringLiteral("%1 KiB").arg(hoechstens / 1024)
                                        : QStringLiteral("%1 Bytes").arg(hoechstens));
    if (s.st_size > hoechstens) return nein(zuGross);
    // One byte more than allowed tells a file that grew, or one that says it has none
    // (as /proc's do), from one that fits.
    daten.resize(hoechstens + 1);
    qint64 gelesen = 0;
    while (gelesen < daten.size()) {
        const ssize_t n = ::read(fd, daten.data() + gelesen, std::size_t(daten.size() - gelesen));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return nein(lesegrundVon(errno));
        if (n == 0) break;
        gelesen += n;
    }
    if (gelesen > hoechstens) return nein(zuGross);
    ::close(fd);
    daten.truncate(gelesen);
    return Gelesen::ja;
}
