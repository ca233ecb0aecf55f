#pragma once
// A photo's ICC profile, carried as its own bytes from its file to the
// picture made of it: Qt keeps a profile only where it can read it, and
// loses it when it turns a picture a quarter, but a word processor that
// shows colours as the photo meant them needs the profile as it was.

#include <QByteArray>

namespace quenlo::pictures {

// The profile an iCCP chunk's data holds (its name, its compression and the
// deflated profile), inflated; empty where it is damaged or would inflate
// beyond kMostProfileBytes.
QByteArray inflatedProfile(const QByteArray& chunkData);

// Whether a picture can carry the profile: one within kMostProfileBytes
// that is of the picture's colours, RGB or (where `grey`) grey.
bool profileFits(const QByteArray& profile, bool grey);

// The JPEG carrying the profile in APP2 segments of at most 65,519 bytes of
// it each, numbered, straight after its start and its JFIF segment.
QByteArray withJpegProfile(const QByteArray& jpeg, const QByteArray& profile);

// The PNG carrying the profile in an iCCP chunk straight after its header.
QByteArray withPngProfile(const QByteArray& png, const QByteArray& profile);

}  // namespace quenlo::pictures
