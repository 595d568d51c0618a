#pragma once

#include <filesystem>

// The parts of the running Engine. Include the header of the one you use.
namespace engine {

class Audio;
class Director;
class EventDispatcher;
class GraphicsDevice;
class Host;
class ParticleEffectCache;
class Renderer;
class ResourceFolder;
class Settings;
class TextRasterizer;
class TextureCache;

Audio& audio();
Director& director();
EventDispatcher& dispatcher();
GraphicsDevice& graphics();
Host& host();
ParticleEffectCache& particleEffects();
Renderer& renderer();
ResourceFolder& resources();
Settings& settings();
TextRasterizer& textRasterizer();
TextureCache& textures();
const std::filesystem::path& writableFolder();

}  // namespace engine
