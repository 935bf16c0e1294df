// fichier: a pattern file opened without ever waiting: a FIFO or a socket is
// refused, for reading and writing alike, since opening one may wait for ever.
#pragma once

#include <sys/stat.h>

#include <cstdio>

bool EstTubeOuPrise(const struct stat& st);    // a FIFO or a socket
FILE* FluxSansTube(int fd, const char* mode);  // fd as a stream; nullptr (fd closed) for a FIFO or socket
FILE* OuvrirMotif(const char* nom);  // to read; nullptr when it cannot be, or is a FIFO or socket
