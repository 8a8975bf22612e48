#include "platform/datei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "diagram/texte.h"

namespace {
QString warum(Text t) { return QString::fromUtf8(text(t)); }

QString grundVon(int fehler) {
    switch (fehler) {
        case ENOENT:
            return warum(Text::ordnerFehlt);
        case ENOTDIR:
            return warum(Text::pfadOhneOrdner);
        case EACCES:
        case EPERM:
            return warum(Text::keineBerechtigung);
        case ENOSPC:
        case EDQUOT:
            return warum(Text::datentraegerVoll);
        case EROFS:
            return warum(Text::schreibgeschuetzt);
        case EISDIR:
            return warum(Text::istOrdner);
        case ENAMETOOLONG:
            return warum(Text::nameZuLang);
        case ELOOP:
            return warum(Text::zuVieleVerknuepfungen);
        default:
            return warum(Text::nichtGeschrieben);
    }
}

// Why a name that is there is not an ordinary file to read.
QString keineDatei(mode_t art) {
    if (S_ISDIR(art)) return warum(Text::lesenIstOrdner);
    if (S_ISFIFO(art)) return warum(Text::lesenPipe);
    if (S_ISCHR(art) || S_ISBLK(art))
        return warum(Text::lesenGeraet);
    return warum(Text::lesenUngewoehnlich);
}

QString lesegrundVon(int fehler) {
    switch (fehler) {
        case EACCES:
        case EPERM:
            return warum(Text::lesenOhneBerechtigung);
        case ENOTDIR:
            return warum(Text::lesenPfadOhneOrdner);
        case ELOOP:
            return warum(Text::lesenZuVieleVerknuepfungen);
        default:
            return warum(Text::lesenMisslungen);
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
        grund = warum(Text::nameLeer);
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
                ? warum(Text::verknuepfungUnberuehrt)
            : errno == ELOOP
                ? grundVon(ELOOP)
                : warum(Text::verknuepfungAufNichts);
        return false;
    }
    if (gab && S_ISDIR(vorher.st_mode)) {
        grund = warum(Text::istOrdner);
        return false;
    }
    if (gab && !S_ISREG(vorher.st_mode)) {
        grund = warum(Text::geraetUnberuehrt);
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
        grund = warum(Text::nameLeer);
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
                grund = QString::fromStdString(
                    satz(Text::keinOrdner, {QFile::decodeName(teil).toStdString()}));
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
    const QString zuGross = QString::fromStdString(
        hoechstens % 1024 == 0 ? satz(Text::groesserKiB, {std::to_string(hoechstens / 1024)})
                               : satz(Text::groesserBytes, {std::to_string(hoechstens)}));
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
