/*
 * Path text helpers.
 *
 * They work in place on caller-owned character buffers and know nothing of
 * file systems. A path may start with a drive part: everything up to and
 * including the first "://" ("rom://", "ram://", an extra drive's name).
 * Both '/' and '\' count as separators when a path is taken apart;
 * normalisation turns every '\' into '/'.
 */
#ifndef IW_PATH_H
#define IW_PATH_H

#include <stddef.h>

/* Largest path any helper produces, terminator included. */
#define IW_PATH_MAX 1024

/*
 * The text after the last '.' that is not the final character; "" for an
 * empty or one-character path, a path ending in '.', or one without a dot.
 * Separators do not stop the search ("dir.d/file" gives "d/file").
 * Returns `extension`.
 */
char* IwPathGetExtension(const char* path, char* extension);

/*
 * The leaf name (text after the last separator, at most 1023 characters).
 * With keepExtension false the leaf is cut at its first '.'.
 * `leaf` must hold IW_PATH_MAX bytes. Returns `leaf`.
 */
char* IwPathGetFilename(const char* path, char* leaf, bool keepExtension);

/*
 * The folder part: "a/b/c" -> "a/b", "a//b" -> "a", "//x" -> "/", "/x" -> "",
 * "rom://x" -> "rom:". `folder` may be `path` itself. Returns `folder`.
 */
char* IwPathGetDirname(const char* path, char* folder);

/* The drive part up to and including the first "://", or "". Returns `drive`. */
char* IwPathGetDrive(const char* path, char* drive);

/* 1 when the path contains "://", else 0. */
int IwPathHasDrive(const char* path);

/* Removes the drive part in place. Returns `path`. */
char* IwPathStripDrive(char* path);

/*
 * Appends `addition` to `path` with exactly one '/' between them, never
 * writing more than `size` bytes. A path that already fills the buffer is
 * cut to size - 1 characters and nothing is added. Returns `path`.
 */
char* IwPathJoin(char* path, const char* addition, size_t size);

/*
 * Normalises in place: '\' -> '/', optional folding to lower case, removal
 * of "." segments, repeated and trailing separators, leading '/' of the
 * body, and "segment/.." pairs. Leading ".." segments stay (callers that must
 * not leave a folder refuse them). A drive-less path that becomes empty turns
 * into "/" when it started with '/', else ".". Returns `path`.
 */
char* IwPathNorm(char* path, bool keepCase);

#endif
