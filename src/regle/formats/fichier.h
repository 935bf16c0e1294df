// fichier: a pattern file opened without ever waiting: a FIFO or a socket is
// refused, for reading and writing alike, since opening one may wait for ever.
// And why a file cannot be read, in the system's words.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <string>

bool EstTubeOuPrise(const struct stat& st);    // a FIFO or a socket
FILE* FluxSansTube(int fd, const char* mode);  // fd as a stream; nullptr (fd closed) for a FIFO or socket
FILE* OuvrirMotif(const char* nom);  // to read; nullptr when it cannot be, or is a FIFO or socket
// Why nom cannot be read, as the system sees it now, in French: « fichier
// introuvable », « accès refusé », « c'est un dossier », a FIFO's or
// socket's refusal, else « fichier illisible » with the system's own message.
std::string PourquoiIllisible(const char* nom);
std::string RaisonSysteme(int erreur);  // the same words for errno's value erreur
