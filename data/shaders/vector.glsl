// The vector drawing shader: paths and glyph quads in surface pixels.
// u_paint (one draw's paint):
//   [0], [1]  rows of the map from surface pixels to paint space
//   [2], [3]  inner and outer colour (straight alpha)
//   [4]       x, y: paint extent; z: kind (0 colour, 1 linear gradient
//             along paint y, 2 image over the extent, 3 glyphs: the
//             atlas alpha times the inner colour); w: alpha scale
//   [5]       x: fragments with less edge coverage are dropped;
//             y: 1 when the image has straight alpha
// Vertices carry the edge coverage in texcoord x, or atlas coordinates
// for glyphs. The output is premultiplied.
//--- vertex
#version 330 core
#define BGFX_SHADER_TYPE_VERTEX 1
in vec2 a_position;
in vec2 a_texcoord0;
uniform mat4 u_modelViewProj;
out vec2 v_position;
out vec2 v_texcoord0;
void main() {
    v_position = a_position;
    v_texcoord0 = a_texcoord0;
    gl_Position = u_modelViewProj * vec4(a_position, 0.0, 1.0);
}
//--- fragment
#version 330 core
#define BGFX_SHADER_TYPE_FRAGMENT 1
in vec2 v_position;
in vec2 v_texcoord0;
out vec4 fragColor;
uniform vec4 u_paint[6];
uniform sampler2D s_texture;
vec4 premultiplied(vec4 c) {
    return vec4(c.rgb * c.a, c.a);
}
void main() {
    float kind = u_paint[4].z;
    float coverage = kind < 2.5 ? min(v_texcoord0.x, 1.0) : 1.0;
    if (coverage < u_paint[5].x)
        discard;
    vec3 position = vec3(v_position, 1.0);
    vec2 paint = vec2(dot(u_paint[0].xyz, position), dot(u_paint[1].xyz, position));
    vec4 color;
    if (kind < 0.5) {
        color = premultiplied(u_paint[2]);
    } else if (kind < 1.5) {
        float t = clamp(paint.y / max(u_paint[4].y, 0.0001), 0.0, 1.0);
        color = premultiplied(mix(u_paint[2], u_paint[3], t));
    } else if (kind < 2.5) {
        vec4 texel = texture(s_texture, paint / max(u_paint[4].xy, vec2(0.0001)));
        if (u_paint[5].y > 0.5)
            texel = premultiplied(texel);
        color = texel * premultiplied(u_paint[2]);
    } else {
        color = premultiplied(u_paint[2]) * texture(s_texture, v_texcoord0).a;
    }
    fragColor = color * (coverage * u_paint[4].w);
}
