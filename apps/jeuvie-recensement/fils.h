// fils: the census's threads of work. Up to n threads each run travail(k)
// for k = 0, 1, ...; when one cannot be made (a process limit, a container's
// pid limit), the threads made do the work, or the calling thread alone when
// none could be, and that is said once on erreurs. Meanwhile the calling
// thread calls montrer every 200 ms.
// Limitations: travail shares the work out by itself (an atomic counter, a
// shared enumeration), k = 0 always runs; an exception thrown by travail is
// thrown again once every thread has ended, and one thrown while threads are
// made (other than std::system_error) once those made have ended.
#pragma once

#include <cstdio>
#include <functional>
#include <thread>

// How many threads did the work, 0 for the calling thread alone.
int TravaillerEnFils(int n, const std::function<void(int)>& travail,
                     const std::function<void()>& montrer, std::FILE* erreurs);

// How a thread is made. Tests put theirs in, one that throws
// std::system_error as a process limit would, say; nullptr puts std::thread's back.
using FaiseurDeFil = std::thread (*)(std::function<void()> corps);
void RemplacerFaiseurDeFil(FaiseurDeFil faiseur);
