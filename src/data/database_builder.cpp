/*
 * Builds a keyed SQLite file from two SQL scripts and one row of hashed passwords, and paints two
 * logo pictures. The outer build function deals with the folder, the access rights and a side file
 * that is renamed at the end, while the inner one fills that side file in a single transaction.
 * Failures travel upwards as false or Failed, with the reason put in the caller's error text at
 * the point where it arose. The pictures need nothing from the database and can be made before or
 * after it.
 */
#include "data/database_builder.h"

#include "data/password_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QFontMetricsF>
#include <QPainter>
#include <sqlite3.h>

namespace quenlo::data {
namespace {

// Returns false in every case, so a caller can report and give up in one expression, as in "ok ||
// fail(...)". A null error drops the text.
bool fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

bool readText(const QString& path, QByteArray* out, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return fail(error, QStringLiteral("cannot read ") + path);
    *out = f.readAll();
    return true;
}

// sqlite3_exec runs the statements in turn and stops at the first that fails; undoing the earlier
// ones is left to the caller's transaction. The message belongs to SQLite, so it is copied into
// the reason before sqlite3_free.
bool runScript(sqlite3* db, const QByteArray& sql, const QString& name, QString* error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message) == SQLITE_OK) return true;
    const QString why = name + QStringLiteral(": ") + QString::fromUtf8(message ? message : "failed");
    sqlite3_free(message);
    return fail(error, why);
}

bool insertSecurityRow(sqlite3* db, const DeliveredDatabaseOptions& o, QString* error) {
    // A count of zero or below takes the product's count.
    const int iterations = o.hashIterations > 0 ? o.hashIterations : passwords::kProductIterations;
    const auto admin = passwords::hashPassword(o.adminPassword, iterations);
    const auto user = passwords::hashPassword(o.userPassword, iterations);
    if (!admin || !user) return fail(error, QStringLiteral("the passwords could not be hashed"));
    sqlite3_stmt* st = nullptr;
    const char* sql = "INSERT INTO \"Security\" (\"AdminPassword\", \"UserPassword\") VALUES (?, ?)";
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return fail(error, QStringLiteral("Security table"));
    const QByteArray a = admin->toUtf8(), u = user->toUtf8();
    // Lengths are UTF-8 bytes, not characters, and SQLITE_TRANSIENT makes SQLite take its own
    // copy.
    sqlite3_bind_text(st, 1, a.constData(), int(a.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    // An INSERT returns no rows, so SQLITE_DONE is its only success.
    const bool ok = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    return ok || fail(error, QStringLiteral("the Security row could not be written"));
}

bool buildInto(const QString& file, const DeliveredDatabaseOptions& o, QString* error) {
    QByteArray schema, rows;
    if (!readText(o.sourceFolder + QStringLiteral("/schema.sql"), &schema, error)) return false;
    if (!readText(o.sourceFolder + QStringLiteral("/delivered_rows.sql"), &rows, error)) return false;
    sqlite3* db = nullptr;
    const QByteArray path = file.toUtf8();
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // A failed open can still hand back a handle that has to be closed; closing null does
        // nothing.
        sqlite3_close(db);
        return fail(error, QStringLiteral("cannot create ") + file);
    }
    const QByteArray key = o.databasePassword.toUtf8();
    // From here the first failure turns ok false and skips the later steps, so its reason is the
    // one kept. The key has to be set before BEGIN and the scripts, because it must be in place
    // before the file's first read or write.
    bool ok = !key.isEmpty() || fail(error, QStringLiteral("the database password is empty"));
    ok = ok && (sqlite3_key(db, key.constData(), int(key.size())) == SQLITE_OK ||
                fail(error, QStringLiteral("the file could not be keyed")));
    // The scripts run inside this transaction, so they cannot hold a BEGIN or COMMIT of their own:
    // SQLite refuses a nested BEGIN, and an early COMMIT would make the last one fail.
    ok = ok && runScript(db, "BEGIN", QStringLiteral("begin"), error);
    ok = ok && runScript(db, schema, QStringLiteral("schema.sql"), error);
    ok = ok && runScript(db, rows, QStringLiteral("delivered_rows.sql"), error);
    ok = ok && insertSecurityRow(db, o, error);
    ok = ok && runScript(db, "COMMIT", QStringLiteral("commit"), error);
    // After a failed step the transaction is still open, and closing rolls it back.
    sqlite3_close(db);
    return ok;
}

void drawLogo(const QString& path, QSize size, QColor colour, const QString& text) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(140), 6));
    p.setBrush(colour);
    // The 6-pixel pen straddles the edge, so an inset of 8 leaves 5 white pixels outside the ring.
    p.drawEllipse(image.rect().adjusted(8, 8, -8, -8));
    p.setPen(Qt::white);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // The word stands whole inside the ring, whatever font the system gives.
    const QRectF inside = QRectF(image.rect()).adjusted(16, 16, -16, -16);
    // Starts at a quarter of the height and shrinks until the text fits 85% of the inner width. At
    // 210 by 226 that is from 56 pixels down to a width of at most 151.3. The floor of 6 ends the
    // loop for text that never fits.
    int pixels = size.height() / 4;
    for (;; --pixels) {
        f.setPixelSize(pixels);
        if (pixels <= 6 || QFontMetricsF(f).horizontalAdvance(text) <= inside.width() * 0.85) break;
    }
    p.setFont(f);
    p.drawText(inside, Qt::AlignCenter, text);
    p.end();
    image.save(path, "JPG", 90);
}

}  // namespace

BuildOutcome buildDeliveredDatabase(const DeliveredDatabaseOptions& o, QString* error) {
    if (QFileInfo::exists(o.file)) return BuildOutcome::AlreadyThere;
    // The file and a folder made for it are their owner's alone; the journal
    // SQLite makes beside the file takes the file's mode.
    const QString folder = QFileInfo(o.file).absolutePath();
    // Noted before mkpath, after which the folder exists either way; a folder that was already
    // there keeps its access rights.
    const bool newFolder = !QFileInfo::exists(folder);
    if (!QDir().mkpath(folder) ||
        (newFolder && !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))) {
        fail(error, QStringLiteral("cannot make the folder of ") + o.file);
        return BuildOutcome::Failed;
    }
    // Made aside and moved into place, so that a failed build leaves no half file.
    const QString part = o.file + QStringLiteral(".part");
    // A leftover from an interrupted build would make the NewOnly open below fail.
    QFile::remove(part);
    QFile empty(part);
    // The file is created empty with owner-only rights before SQLite sees it; SQLite takes a file
    // of no bytes as a new database and keeps its mode.
    if (!empty.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)) {
        fail(error, QStringLiteral("cannot create ") + part);
        return BuildOutcome::Failed;
    }
    empty.close();
    if (!buildInto(part, o, error)) {
        QFile::remove(part);
        return BuildOutcome::Failed;
    }
    // QFile::rename does not replace an existing file, so a database that appeared during the
    // build stays and this one is dropped.
    if (!QFile::rename(part, o.file)) {
        QFile::remove(part);
        fail(error, QStringLiteral("cannot move the new database into place"));
        return BuildOutcome::Failed;
    }
    return BuildOutcome::Built;
}

bool writeDeliveredPictures(const QString& imagesFolder, QString* error) {
    if (!QDir().mkpath(imagesFolder)) return fail(error, QStringLiteral("cannot make ") + imagesFolder);
    const QString school = imagesFolder + QStringLiteral("/School Logo.jpg");
    const QString scheme = imagesFolder + QStringLiteral("/Quenlo Logo.jpg");
    // Each picture is tested separately, so one already present is kept while the other is drawn.
    // Looking for both files afterwards stands in for the result of saving.
    if (!QFileInfo::exists(school)) drawLogo(school, QSize(210, 226), QColor(30, 80, 160), QStringLiteral("SCHOOL"));
    if (!QFileInfo::exists(scheme)) drawLogo(scheme, QSize(200, 200), QColor(0, 130, 90), QStringLiteral("Q"));
    return (QFileInfo::exists(school) && QFileInfo::exists(scheme)) ||
           fail(error, QStringLiteral("the pictures could not be written"));
}

}  // namespace quenlo::data
