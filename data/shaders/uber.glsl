// The 2-D uber shader. tools/shadergen writes one vertex and one fragment
// shader per feature mask from this file: lines between "#if NAME" (or
// "#if !NAME"), "#else" and "#endif" are kept or dropped for the mask, so
// every variant declares exactly the uniforms it uses.
//
// Features (mask bits):
//   STRAIGHT (1)        the base texture has straight alpha: the result is
//                       straight too, for the straight blend modes
//   ALPHA_TEXTURE (4)   alpha_texture's red channel multiplies the alpha
//   OUTLINE (4 + 256)   distance-field text with an outline
//   MASK_FLAG (8)       outside the mask rectangle nothing is drawn
//   MASK (16)           mask_texture's alpha multiplies the alpha; msk maps
//                       draw space to the mask rectangle (rows 0, 1) and the
//                       rectangle to mask texture coordinates (rows 2, 3),
//                       clip_mask bounds those coordinates
//   UNTEXTURED (32)     vertex colour only
//   ALPHA_TEST (64)     fragments below alpha_threshold.x are discarded
//   DISTANCE_FIELD (256) the base texture's alpha is a distance field;
//                       sdf_params: x edge, y and w the sharpness of the
//                       fill and of the outline (the text's on-screen size
//                       over its contrast), z outline width;
//                       sdf_outline_color is a straight RGBA colour
//
// Vertex colours arrive premultiplied.
//--- vertex
#version 330 core
#define BGFX_SHADER_TYPE_VERTEX 1
in vec3 a_position;
in vec4 a_color0;
in vec2 a_texcoord0;
uniform mat4 u_modelViewProj;
out vec4 v_color0;
out vec2 v_texcoord0;
out vec2 v_position;
void main() {
    gl_Position = u_modelViewProj * vec4(a_position, 1.0);
    v_color0 = a_color0;
    v_texcoord0 = a_texcoord0;
    v_position = a_position.xy;
}
//--- fragment
#version 330 core
#define BGFX_SHADER_TYPE_FRAGMENT 1
in vec4 v_color0;
in vec2 v_texcoord0;
in vec2 v_position;
out vec4 fragColor;
#if !UNTEXTURED
uniform sampler2D base_texture;
#endif
#if ALPHA_TEXTURE
uniform sampler2D alpha_texture;
#endif
#if MASK
uniform sampler2D mask_texture;
uniform vec4 clip_mask;
uniform mat4 msk;
#endif
#if ALPHA_TEST
uniform vec4 alpha_threshold;
#endif
#if DISTANCE_FIELD
uniform vec4 sdf_params;
uniform vec4 sdf_outline_color;

// Half the edge width, in distance units, for a sharpness of the text. The
// glyph fields fall by 0.1 a raster pixel: at the default contrast of 0.5 a
// field rastered at 32 pixels gets an edge of one screen pixel.
float edge_softness(float sharpness) {
    return sharpness > 0.0 ? 3.2 / sharpness : 0.0;
}
#endif

// Multiplies the coverage into the colour: all channels of a premultiplied
// colour, only the alpha of a straight one.
vec4 cover(vec4 colour, float coverage) {
#if STRAIGHT
    return vec4(colour.rgb, colour.a * coverage);
#else
    return colour * coverage;
#endif
}

void main() {
    vec4 colour = v_color0;
#if !UNTEXTURED
#if DISTANCE_FIELD
    float distance = texture(base_texture, v_texcoord0).a;
    // An edge is at least one screen pixel wide, so text stays sharp at any
    // scale; a higher contrast (a lower sharpness) widens it in proportion.
    float pixel = max(0.5 * fwidth(distance), 0.0001);
    float band = max(pixel, edge_softness(sdf_params.y));
    float fill = smoothstep(sdf_params.x - band, sdf_params.x + band, distance);
#if OUTLINE
    float outerBand = max(pixel, edge_softness(sdf_params.w));
    float outer = smoothstep(sdf_params.x - sdf_params.z - outerBand, sdf_params.x - sdf_params.z + outerBand, distance);
    vec4 outline = vec4(sdf_outline_color.rgb * sdf_outline_color.a, sdf_outline_color.a) * outer;
    colour = mix(outline, v_color0, fill);
#else
    colour = v_color0 * fill;
#endif
#else
    vec4 texel = texture(base_texture, v_texcoord0);
#if STRAIGHT
    vec4 tint = v_color0.a > 0.0 ? vec4(v_color0.rgb / v_color0.a, v_color0.a) : vec4(0.0);
    colour = texel * tint;
#else
    colour = texel * v_color0;
#endif
#endif
#endif
#if ALPHA_TEXTURE
    colour = cover(colour, texture(alpha_texture, v_texcoord0).r);
#endif
#if MASK
    vec4 point = vec4(1.0, v_position, 0.0);
    vec2 across = vec2(dot(msk[0], point), dot(msk[1], point));
    vec4 inRect = vec4(1.0, across, 0.0);
    vec2 maskUV = clamp(vec2(dot(msk[2], inRect), dot(msk[3], inRect)), min(clip_mask.xy, clip_mask.zw),
                        max(clip_mask.xy, clip_mask.zw));
    bool inside = all(greaterThanEqual(across, vec2(0.0))) && all(lessThanEqual(across, vec2(1.0)));
#if MASK_FLAG
    colour = cover(colour, inside ? texture(mask_texture, maskUV).a : 0.0);
#else
    colour = cover(colour, inside ? texture(mask_texture, maskUV).a : 1.0);
#endif
#endif
#if ALPHA_TEST
    if (colour.a < alpha_threshold.x)
        discard;
#endif
    fragColor = colour;
}
