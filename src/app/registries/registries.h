#pragma once

// The tables through which lower layers reach what lies above them by name. Each has a file of its own in this folder.
namespace dz {

void registerActions();
void registerAttachments();
void registerDevPages();
void registerDownloadFolders();
void registerScenes();
void registerTrainDocuments();

/// Fills them all. Doing so again does no harm.
void fillRegistries();

}  // namespace dz
