// Adds light: -1 is black, 1 is white.
precision highp float;
uniform sampler2D u_texture;
uniform float u_brightness;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(clamp(color.rgb + u_brightness * color.a, 0.0, color.a), color.a);
}
