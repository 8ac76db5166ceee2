#pragma once

namespace dz {

/// Has the C library keep the memory that the program frees, and take what it needs in huge pages. Decoding a picture
/// or making a surface touches megabytes for the first time, and in small pages the faults cost more than the work:
/// several times more in a virtual machine. Call it first thing in a program; where it cannot help, it does nothing.
void tuneHeapForPictures();

}  // namespace dz
