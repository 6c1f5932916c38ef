/*
 * Registers the typing component as "TextAnimation"; its behaviour comes from the header.
 */
#include "story/views/TextAnimation.h"

#include "engine/object/Registry.h"

GH_COMPONENT(Orvo::ADVGame::TextAnimation, "TextAnimation");
