/*
 * Registers the clip store as a data asset and attaches the descriptions of its two clip lists.
 */
#include "story/audio/ADVAudioDataStore.h"

#include "engine/object/Docs.h"

GH_DATA_ASSET(Orvo::ADVGame::ADVAudioDataStore, "ADVAudioDataStore");
GH_DOCS({"ADVAudioDataStore", "The story's music and sound effects, found by their file name."},
        {"ADVAudioDataStore.orvoAudios", "The music clips."},
        {"ADVAudioDataStore.orvoSEs", "The sound effect clips."});
