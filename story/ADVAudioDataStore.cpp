/*
 * Registers the audio data store type under its asset name.
 */
#include "story/ADVAudioDataStore.h"

GH_DATA_ASSET(Orvo::ADVGame::ADVAudioDataStore, "ADVAudioDataStore");
